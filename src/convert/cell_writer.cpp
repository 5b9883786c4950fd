/*
 * Writes HTML table cells into a PieceBuffer: a head that carries the font, the text (escaped when
 * the rules ask), line breaks as <br>, and the closing tag. A cell either goes out whole at once
 * or is opened and then fed in parts through cellText and cellLineBreak, then closed by endCell.
 * open_ and written_ track the cell in progress, so an endCell with nothing written emits
 * kEmptyField. The heads are cached per font revision.
 */
#include "convert/cell_writer.h"

#include <algorithm>

#include "convert/color_to_hex_rgb.h"
#include "convert/html_document.h"
#include "convert/html_escape.h"

namespace tessaline {

void AppendEscapedTo(PieceBuffer& out, std::string_view text) {
    // Text that needs nothing, most text, is copied whole.
    const auto first = FirstNeedingReference(text);
    if (first == std::string_view::npos) {
        out.append(text);
        return;
    }
    out.append(text.substr(0, first));
    text.remove_prefix(first);
    // The rest in pieces that fit the buffer however they grow.
    const std::size_t piece = std::max<std::size_t>(out.capacity() / EscapedSizeAtMost(1), 1);
    while (!text.empty()) {
        const auto part = text.substr(0, piece);
        out.appendFilled(EscapedSizeAtMost(part.size()),
                         [part](char* at) { return WriteEscaped(part, at); });
        text.remove_prefix(part.size());
    }
}

std::string FontAttributes(const FontStyle& font, const MarkupRules& rules) {
    // When a charset was declared, the face is first put into that charset, and only then escaped,
    // so the references that escaping adds stay as written.
    auto face = rules.utf8Declared ? InDocumentCharset(font.face, *rules.utf8Declared) : font.face;
    auto size = font.size;
    if (rules.escape) {
        face = EscapeHtml(face);
        size = EscapeHtml(size);
    }
    return "<font size='" + size + "' face='" + face + "' color='" +
           ColorToHexRGB(std::to_string(font.color)) + "'>";
}

void CellWriter::refreshHeads() {
    routine_.mark(writer_step::kCellHeads);
    const auto revision = font_.fontRevision();
    // The heads are rebuilt on first use or when the font source's revision changes, so a font
    // change takes effect from the next cell on.
    if (!known_ || revision != revision_) [[unlikely]] {
        const auto font = FontAttributes(font_.font(), rules_);
        heads_[0] = "\t\t<td>" + font;
        heads_[1] = "\t\t<th>" + font;
        revision_ = revision;
        known_ = true;
    }
}

void CellWriter::openCell() {
    routine_.mark(writer_step::kCell);
    out_.append(head());
    open_ = true;
    written_ = false;
}

void CellWriter::escapedOrContinued(std::string_view text) {
    // A cell with nothing to escape, most cells, is written at once too.
    if (!open_ && FirstNeedingReference(text) == std::string_view::npos) {
        writeWholeCell(text);
        return;
    }
    pieceByPiece(text);
}

void CellWriter::pieceByPiece(std::string_view text) {
    cellText(text);
    endCell();
}

void CellWriter::cellText(std::string_view text) {
    if (!open_) {
        openCell();
    }
    if (text.empty()) {
        return;
    }
    written_ = true;
    if (rules_.escape) {
        AppendEscapedTo(out_, text);
    } else {
        out_.append(text);
    }
}

void CellWriter::cellLineBreak(std::string_view lineBreak) {
    if (!open_) {
        openCell();
    }
    written_ = true;
    out_.append("<br>");
    out_.append(lineBreak);
}

void CellWriter::endCell() {
    if (!open_) {
        openCell();
    }
    if (!written_) {
        out_.append(kEmptyField);
    }
    out_.append(kCellTails[header_ ? 1 : 0]);
    open_ = false;
}

}  // namespace tessaline
