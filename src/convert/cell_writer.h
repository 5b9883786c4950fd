#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/guarded_routine.h"
#include "convert/conversion_options.h"
#include "convert/html_escape.h"
#include "convert/piece_buffer.h"
#include "convert/quoted_records.h"
#include "convert/writer_steps.h"

namespace tessaline {

// How texts of the markup are written beyond the described form.
struct MarkupRules {
    bool escape = false;
    // Set inside a whole document: whether it declares UTF-8, so that the
    // font face is written in its charset.
    std::optional<bool> utf8Declared;
};

// Text with & < > " ' as character references, written into out.
void AppendEscapedTo(PieceBuffer& out, std::string_view text);

// The font wrapper's start, "<font size='3' face='Arial' color='000000'>".
std::string FontAttributes(const FontStyle& font, const MarkupRules& rules);

// Writes table rows and cells: <td>, or <th> in a header row, each in the
// font wrapper, with an empty cell as one space. A cell's text may come in
// pieces, as the quoted-field reader hands it over. The font can change only
// while the writer yields, so it is read at each record and after each
// yield, and the cell heads are rebuilt only when it changed.
class CellWriter final : public RecordSink {
  public:
    CellWriter(PieceBuffer& out, const FontSource& font, MarkupRules rules, GuardedRoutine& routine)
        : out_(out), font_(font), rules_(std::move(rules)), routine_(routine) {}

    void setHeader(bool header) { header_ = header; }
    // The writer yielded: the font may have changed.
    void afterYield() { refreshHeads(); }
    // Rows and whole cells are on every table's path, so they are inline.
    void beginRecord() override {
        routine_.mark(writer_step::kRowStart);
        out_.append(kRowStart);
        refreshHeads();
        routine_.mark(writer_step::kRowCells);
    }
    // The text the next whole cells are cut from (a line, or a part of
    // one): when none of it needs escaping, neither do they, and they take
    // the common path.
    void cellsFrom(std::string_view text) {
        plain_ = !rules_.escape || FirstNeedingReference(text) == std::string_view::npos;
    }
    void wholeCell(std::string_view text) override {
        if (!plain_ || open_) [[unlikely]] {
            escapedOrContinued(text);
            return;
        }
        writeWholeCell(text);
    }
    void cellText(std::string_view text) override;
    // Shown as a break too: <br>, then the break as it was read.
    void cellLineBreak(std::string_view lineBreak) override;
    void endCell() override;
    void endRecord() override {
        routine_.mark(writer_step::kRowEnd);
        out_.append(kRowEnd);
        header_ = false;  // only the first record is the header
    }

  private:
    static constexpr std::string_view kRowStart = "\t<tr>\r\n";
    static constexpr std::string_view kRowEnd = "\t</tr>\r\n";
    static constexpr std::string_view kCellTails[2] = {"</font></td>\r\n", "</font></th>\r\n"};
    static constexpr std::string_view kEmptyField = " ";

    void pieceByPiece(std::string_view text);
    // The whole cell in one append: the common case.
    void writeWholeCell(std::string_view text) {
        routine_.mark(writer_step::kCell);
        const auto body = text.empty() ? kEmptyField : text;
        // Each tail a constant, so the copy of it needs no call of its own.
        if (header_) [[unlikely]] {
            out_.append(head(), body, kCellTails[1]);
        } else {
            out_.append(head(), body, kCellTails[0]);
        }
    }
    // A whole cell where text is escaped, or into a cell already open.
    void escapedOrContinued(std::string_view text);
    void refreshHeads();
    const std::string& head() const { return heads_[header_ ? 1 : 0]; }
    void openCell();

    PieceBuffer& out_;
    const FontSource& font_;
    MarkupRules rules_;
    GuardedRoutine& routine_;
    bool header_ = false;
    bool plain_ = true;
    bool open_ = false;
    bool written_ = false;
    std::string heads_[2];
    std::uint64_t revision_ = 0;
    bool known_ = false;
};

}  // namespace tessaline
