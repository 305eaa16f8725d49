#pragma once
// Our text is UTF-8, the toolkit's UTF-16: every conversion between the two goes through these.
// A byte that is not part of well-formed UTF-8 (from an older single-byte text) becomes the
// Latin-1 character it would be, which is how it is shown.

#include <string>
#include <string_view>

#include <QString>

namespace platform::host {

QString ToHostText(std::string_view text);

// Well-formed UTF-8; a lone surrogate, which no character is, becomes U+FFFD.
std::string FromHostText(const QString& text);

// What a host widget given original with ToHostText holds now: original itself, byte for byte,
// while the widget still shows it unchanged (so bytes that are not UTF-8 come back as they
// went in), else the widget's text in UTF-8.
std::string FromHostText(const QString& text, std::string_view original);

} // namespace platform::host
