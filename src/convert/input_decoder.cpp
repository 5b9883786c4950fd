#include "convert/input_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "base/byte_scan.h"
#include "base/utf8.h"
#include "base/windows_1252.h"

namespace tessaline {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

DecodingStream::DecodingStream(platform::ReadStream& raw, InputEncoding encoding, std::size_t chunk)
    : raw_(raw), encoding_(encoding), in_(std::max<std::size_t>(chunk, 8)) {}

std::size_t DecodingStream::read(std::span<char> buffer) {
    while (outBegin_ == out_.size()) {
        out_.clear();
        outBegin_ = 0;
        if (!decodeMore()) {
            return 0;
        }
    }
    const auto n = std::min(buffer.size(), out_.size() - outBegin_);
    std::memcpy(buffer.data(), out_.data() + outBegin_, n);
    outBegin_ += n;
    return n;
}

bool DecodingStream::decodeMore() {
    if (inEof_ && inBegin_ == inEnd_) {
        return false;
    }
    if (!inEof_) {
        // Keep the undecoded tail, then fill up behind it.
        std::memmove(in_.data(), in_.data() + inBegin_, inEnd_ - inBegin_);
        inEnd_ -= inBegin_;
        inBegin_ = 0;
        const auto n = raw_.read(std::span<char>(in_.data() + inEnd_, in_.size() - inEnd_));
        inEnd_ += n;
        inEof_ = n == 0;
    }
    if (!started_) {
        // The marks are looked for once at least a few bytes are in, or at the end.
        if (inEnd_ - inBegin_ < 3 && !inEof_) {
            return true;
        }
        start();
    }
    switch (encoding_) {
        case InputEncoding::Utf8:
        case InputEncoding::AsIs:
        case InputEncoding::Auto:  // told before decoding; never seen here
            decodeUtf8();
            break;
        case InputEncoding::Windows1252:
        case InputEncoding::Iso8859_1:
            decodeSingleByte();
            break;
        case InputEncoding::Utf16:
        case InputEncoding::Utf16Le:
        case InputEncoding::Utf16Be:
            decodeUtf16();
            break;
    }
    return true;
}

void DecodingStream::start() {
    started_ = true;
    const std::string_view head(in_.data() + inBegin_, inEnd_ - inBegin_);
    if (encoding_ == InputEncoding::Utf16) {
        // The mark says the byte order; it is then decoded like any character.
        bigEndian_ = head.size() >= 2 && head[0] == '\xFE' && head[1] == '\xFF';
    } else if (encoding_ == InputEncoding::Utf16Le || encoding_ == InputEncoding::Utf16Be) {
        // A named order: a mark of that order becomes U+FEFF, another U+FFFE.
        bigEndian_ = encoding_ == InputEncoding::Utf16Be;
    } else if (encoding_ != InputEncoding::Utf8 && head.starts_with(kUtf8Mark)) {
        // Before single-byte text a UTF-8 mark is still the mark, not three characters.
        inBegin_ += kUtf8Mark.size();
        out_.append(kUtf8Mark);
    }
}

void DecodingStream::replacement() {
    AppendUtf8(out_, kReplacement);
    ++replaced_;
}

void DecodingStream::decodeUtf8() {
    const std::string_view text(in_.data(), inEnd_);
    std::size_t pos = inBegin_;
    while (pos < text.size()) {
        // ASCII, most text, is copied a run at a time.
        if (const auto run = AsciiPrefix(text.substr(pos)); run > 0) {
            out_.append(text.substr(pos, run));
            pos += run;
            continue;
        }
        if (const auto decoded = DecodeUtf8(text, pos)) {
            out_.append(text.substr(pos, decoded->length));
            pos += decoded->length;
            continue;
        }
        const auto span = Utf8SpanAt(text, pos);
        if (pos + span >= text.size() && !inEof_ && text.size() - pos < 4) {
            break;  // perhaps only cut off by the chunk's end
        }
        replacement();
        pos += span;
    }
    inBegin_ = pos;
}

void DecodingStream::decodeSingleByte() {
    const bool windows1252 = encoding_ == InputEncoding::Windows1252;
    for (; inBegin_ < inEnd_; ++inBegin_) {
        const std::string_view rest(in_.data() + inBegin_, inEnd_ - inBegin_);
        if (const auto run = AsciiPrefix(rest); run > 0) {
            out_.append(rest.substr(0, run));
            inBegin_ += run - 1;
            continue;
        }
        const auto c = static_cast<unsigned char>(in_[inBegin_]);
        if (windows1252 && c < 0xA0) {
            const char16_t code = kWindows1252High[c - 0x80];
            if (code == 0) {
                replacement();
            } else {
                AppendUtf8(out_, code);
            }
        } else {
            AppendUtf8(out_, c);
        }
    }
}

void DecodingStream::decodeUtf16() {
    const auto unitAt = [&](std::size_t at) {
        const auto a = static_cast<unsigned char>(in_[at]);
        const auto b = static_cast<unsigned char>(in_[at + 1]);
        return static_cast<char16_t>(bigEndian_ ? (a << 8) | b : (b << 8) | a);
    };
    while (inEnd_ - inBegin_ >= 2) {
        const char16_t unit = unitAt(inBegin_);
        if (unit < 0xD800 || unit > 0xDFFF) {
            AppendUtf8(out_, unit);
            inBegin_ += 2;
            continue;
        }
        if (unit <= 0xDBFF) {
            if (inEnd_ - inBegin_ < 4 && !inEof_) {
                return;  // the low half may be in the next chunk
            }
            if (inEnd_ - inBegin_ >= 4) {
                const char16_t low = unitAt(inBegin_ + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    AppendUtf8(out_, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                    inBegin_ += 4;
                    continue;
                }
            }
        }
        replacement();  // half a pair alone
        inBegin_ += 2;
    }
    if (inEof_ && inEnd_ - inBegin_ == 1) {
        replacement();  // an odd last byte
        inBegin_ = inEnd_;
    }
}

}  // namespace tessaline
