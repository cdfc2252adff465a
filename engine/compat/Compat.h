#pragma once

// The pieces of C++20 that the browser's standard library (libc++ 13) lacks, in one form for both
// builds. Include this instead of <coroutine>; format floats with ShortestFloatText and read them with
// ParseDouble instead of std::to_chars and std::from_chars (integers are fine with either); BitCast
// instead of std::bit_cast. That library has no std::ranges algorithms either, and its compiler deduces no
// aggregate's template arguments: use the iterator forms and a deduction guide.

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
namespace vantrek::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace vantrek::coro
#else
#include <experimental/coroutine>
namespace vantrek::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace vantrek::coro
#endif

namespace vantrek {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) To BitCast(const From& from) {
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// The shortest text that reads back as the same float, as std::to_chars(first, last, value) writes it:
// plain or scientific notation, whichever is shorter, plain on a tie; "inf", "-inf" and "nan" otherwise.
// Saved values use it, so both builds write the same bytes.
std::string ShortestFloatText(float value);

// The number in the whole of `text` as std::from_chars reads one: an optional minus, digits with an
// optional point and exponent, or inf and nan; no spaces, plus sign or hexadecimal. Empty when the text is
// anything else or the number is out of a double's range.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace vantrek
