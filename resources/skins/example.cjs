/* An example skin. Copy it to x/o.cjs beside the program to use it. */
QWidget#Form1 { background-color: #e8ecf2; }
QGroupBox { border: 1px solid #9aa7b8; border-radius: 4px; margin-top: 14px; padding-top: 4px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; color: #1f3b63; }
QPushButton { background-color: #f7f9fc; border: 1px solid #7d8ca3; border-radius: 3px; }
QPushButton:hover { background-color: #dbe6f5; }
QPushButton:pressed { background-color: #c4d5ee; }
QProgressBar { border: 1px solid #7d8ca3; border-radius: 3px; text-align: center; background: #ffffff; }
QProgressBar::chunk { background-color: #8fb3e3; }
QTreeView { background: #ffffff; border: 1px solid #9aa7b8; }
