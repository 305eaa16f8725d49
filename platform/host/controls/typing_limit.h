#pragma once
// What a field's typing limit counts: the bytes of its UTF-8 text, as a field whose text goes
// into a fixed buffer needs (a path, a profile value), or the characters the user sees (a title).

namespace platform::host {

enum class LimitUnit { Bytes, Characters };

} // namespace platform::host
