/*
 * Turns a Message into packet bytes and back, driven at compile time by the field lists each
 * struct returns from `fields()`. Put and Get walk a record recursively and pick a branch by the
 * field's type, so both must agree on the same layout branch by branch. Get enforces lengths and
 * numeric limits while reading; Check covers those limits again on a finished value and adds the
 * text rule. Encode applies no limits itself, so a sender that wants them checked calls Validate
 * first. Reader carries the position and the first error through the whole decode.
 */
#include "engine/net/MessageCodec.h"

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/compat/Compat.h"

// Packets are a message number followed by its fields in declaration order: small unsigned numbers and
// lengths as base-128 varints, signed numbers zigzagged first, floats as four little-endian bytes.
namespace vantrek::net {
namespace {

// Anything with a static `fields()` is walked field by field. The type branches below test this
// first, so a nested struct such as PlayerInfo needs no code of its own.
template <class T>
concept Record = requires {
    T::fields();
};

// Also true for Bytes, which is a vector too; Put and Get therefore test for Bytes before they
// reach the general list branch.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Text must be UTF-8 without control characters: names end up on screens and in logs.
bool IsCleanText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        // The lead byte's top bits tell how many continuation bytes follow: 0xC3 matches 110xxxxx
        // and takes one, 0xE2 matches 1110xxxx and takes two. A stray continuation byte such as
        // 0x80 matches no pattern and is refused.
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7F) return false;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
        } else {
            return false;
        }
        // Keeps the loop below inside the text: with i = 0 and two continuation bytes due, a text
        // of 2 bytes fails here and one of 3 passes.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

std::string Problem(std::string_view field, std::string_view what) {
    return std::string(field) + ": " + std::string(what);
}

// ---- checks, shared by the encoder's validation and the decoder ----

template <class T>
std::string Check(const T& value, std::uint64_t limit, std::string_view name);

// The fold visits the fields in declaration order but calls Check only while `problem` is empty,
// so the first field at fault is the one reported.
template <Record T>
std::string CheckRecord(const T& record) {
    std::string problem;
    std::apply(
        [&](const auto&... f) {
            ((problem.empty() ? (void)(problem = Check(record.*(f.member), f.limit, f.name)) : (void)0), ...);
        },
        T::fields());
    return problem;
}

template <class T>
std::string Check(const T& value, std::uint64_t limit, std::string_view name) {
    // A record ignores the limit handed to it, as its fields bring their own; that is why fields
    // such as PlayerEntered's `player` declare 0.
    if constexpr (Record<T>) {
        return CheckRecord(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.size() > limit) return Problem(name, "longer than " + std::to_string(limit) + " bytes");
        if (!IsCleanText(value)) return Problem(name, "not clean UTF-8 text");
        return {};
    } else if constexpr (std::is_same_v<T, Argument>) {
        // The enclosing list's limit counts arguments, not bytes, so text and byte arguments are
        // measured against kMaxArgumentBytes instead.
        if (const auto* text = std::get_if<std::string>(&value)) return Check(*text, kMaxArgumentBytes, name);
        if (const auto* data = std::get_if<Bytes>(&value)) return Check(*data, kMaxArgumentBytes, name);
        return {};
    } else if constexpr (IsVector<T>::value) {
        if (value.size() > limit) return Problem(name, "more than " + std::to_string(limit) + " items");
        // Raw bytes have no rule beyond their count, so they are not visited one by one.
        if constexpr (!std::is_same_v<T, Bytes>) {
            for (const auto& item : value) {
                if (auto problem = Check(item, limit, name); !problem.empty()) return problem;
            }
        }
        return {};
    } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_signed_v<T>) {
        return {};
    } else {
        // Unsigned numbers and enumerations end up here; for an enumeration the limit is its last
        // value, as with CallTarget::all.
        auto raw = static_cast<std::uint64_t>(value);
        if (raw > limit) return Problem(name, "above " + std::to_string(limit));
        return {};
    }
}

// ---- writing ----

struct Writer {
    Bytes& out;
    void Byte(std::uint8_t b) { out.push_back(b); }
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 goes out as
    // 0xAC 0x02, and 0 still takes one byte.
    void Varint(std::uint64_t v) {
        while (v >= 0x80) {
            Byte(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<std::uint8_t>(v));
    }
    void Raw(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), p, p + size);
    }
};

template <class T>
void Put(Writer& w, const T& value) {
    if constexpr (Record<T>) {
        std::apply([&](const auto&... f) { (Put(w, value.*(f.member)), ...); }, T::fields());
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Bytes>) {
        w.Varint(value.size());
        w.Raw(value.data(), value.size());
    } else if constexpr (std::is_same_v<T, Argument>) {
        // The variant's position is the kind byte that GetArgument matches on reading, so
        // reordering Argument's alternatives changes the wire format.
        w.Byte(static_cast<std::uint8_t>(value.index()));
        std::visit([&](const auto& v) { Put(w, v); }, value);
    } else if constexpr (IsVector<T>::value) {
        w.Varint(value.size());
        for (const auto& item : value)
            Put(w, item);
    } else if constexpr (std::is_same_v<T, float>) {
        auto bits = BitCast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            w.Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        // Widening first leaves room for the shift at INT32_MIN. Small magnitudes stay short
        // whatever their sign: -1 becomes 1, 1 becomes 2 and -3 becomes 5.
        auto wide = static_cast<std::int64_t>(value);
        w.Varint(static_cast<std::uint64_t>((wide << 1) ^ (wide >> 63)));
    } else {
        w.Varint(static_cast<std::uint64_t>(value));
    }
}

// ---- reading ----

struct Reader {
    std::span<const std::uint8_t> in;
    std::size_t at = 0;
    std::string error;

    // Keeps the first problem and returns false, so callers can pass the result straight up.
    bool Fail(std::string problem) {
        if (error.empty()) error = std::move(problem);
        return false;
    }
    bool Byte(std::uint8_t& b, std::string_view name) {
        if (at >= in.size()) return Fail(Problem(name, "packet ends early"));
        b = in[at++];
        return true;
    }
    bool Varint(std::uint64_t& v, std::string_view name) {
        v = 0;
        // Shifts run from 0 to 63, so at most ten bytes are read before the number is refused.
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t b = 0;
            if (!Byte(b, name)) return false;
            v |= std::uint64_t(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return true;
        }
        return Fail(Problem(name, "number too long"));
    }
    // A length is checked against the field's limit and what is left before anything is allocated.
    bool Length(std::size_t& n, std::uint64_t limit, std::string_view name) {
        std::uint64_t v = 0;
        if (!Varint(v, name)) return false;
        if (v > limit) return Fail(Problem(name, "longer than " + std::to_string(limit)));
        // `at` never passes the end, so the subtraction cannot wrap. The test serves lists as well
        // as bytes, because each list item takes at least one byte on the wire.
        if (v > in.size() - at) return Fail(Problem(name, "packet ends early"));
        n = static_cast<std::size_t>(v);
        return true;
    }
};

template <class T>
bool Get(Reader& r, T& value, std::uint64_t limit, std::string_view name);

// Turns the kind byte read at run time into a type by trying each alternative in turn; running
// past the last one means the kind is unknown.
template <std::size_t I = 0>
bool GetArgument(Reader& r, Argument& value, std::size_t index, std::string_view name) {
    if constexpr (I == std::variant_size_v<Argument>) {
        return r.Fail(Problem(name, "unknown argument kind"));
    } else {
        if (index != I) return GetArgument<I + 1>(r, value, index, name);
        std::variant_alternative_t<I, Argument> item{};
        if (!Get(r, item, kMaxArgumentBytes, name)) return false;
        value = std::move(item);
        return true;
    }
}

template <class T>
bool Get(Reader& r, T& value, std::uint64_t limit, std::string_view name) {
    if constexpr (Record<T>) {
        // The && fold stops at the first field that fails, leaving `value` partly filled;
        // DecodeAlternative discards it in that case.
        return std::apply(
            [&](const auto&... f) { return (Get(r, value.*(f.member), f.limit, f.name) && ...); },
            T::fields());
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Bytes>) {
        std::size_t n = 0;
        if (!r.Length(n, limit, name)) return false;
        value.assign(r.in.begin() + static_cast<std::ptrdiff_t>(r.at),
                     r.in.begin() + static_cast<std::ptrdiff_t>(r.at + n));
        r.at += n;
        return true;
    } else if constexpr (std::is_same_v<T, Argument>) {
        std::uint8_t kind = 0;
        return r.Byte(kind, name) && GetArgument(r, value, kind, name);
    } else if constexpr (IsVector<T>::value) {
        std::size_t n = 0;
        if (!r.Length(n, limit, name)) return false;
        value.resize(n);
        for (auto& item : value) {
            if (!Get(r, item, limit, name)) return false;
        }
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!r.Byte(b, name)) return false;
            bits |= std::uint32_t(b) << (8 * i);
        }
        value = BitCast<float>(bits);
        return true;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        std::uint64_t v = 0;
        if (!r.Varint(v, name)) return false;
        // Undoes the zigzag: 5 gives 2 ^ -1 = -3. The varint can hold more than 32 bits, hence the
        // range test before narrowing.
        auto wide = static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
        if (wide < INT32_MIN || wide > INT32_MAX) return r.Fail(Problem(name, "out of range"));
        value = static_cast<std::int32_t>(wide);
        return true;
    } else {
        std::uint64_t v = 0;
        if (!r.Varint(v, name)) return false;
        // Compared before the cast, since narrowing could hide an excess: 300 in a one-byte field
        // would become 44.
        if (v > limit) return r.Fail(Problem(name, "above " + std::to_string(limit)));
        value = static_cast<T>(v);
        return true;
    }
}

template <std::size_t I = 0>
bool DecodeAlternative(Reader& r, std::size_t index, Message& message) {
    if constexpr (I == std::variant_size_v<Message>) {
        return r.Fail("unknown message number " + std::to_string(index));
    } else {
        if (index != I) return DecodeAlternative<I + 1>(r, index, message);
        using T = std::variant_alternative_t<I, Message>;
        T value{};
        if (!Get(r, value, 0, T::name)) return false;
        // Get has checked sizes and numbers but not the characters of texts; this pass refuses
        // unclean ones, with an error such as "Hello.playerName: not clean UTF-8 text".
        if (auto problem = CheckRecord(value); !problem.empty())
            return r.Fail(std::string(T::name) + "." + problem);
        message = std::move(value);
        return true;
    }
}

// A message that declares no `delivery` travels reliably; only the stream messages declare one.
template <class T>
constexpr Delivery DeliveryOfKind() {
    if constexpr (requires { T::delivery; }) {
        return T::delivery;
    } else {
        return Delivery::reliable;
    }
}

template <std::size_t... I>
constexpr auto DeliveryTable(std::index_sequence<I...>) {
    return std::array<Delivery, sizeof...(I)>{DeliveryOfKind<std::variant_alternative_t<I, Message>>()...};
}

// By message number.
constexpr auto kDeliveries = DeliveryTable(std::make_index_sequence<std::variant_size_v<Message>>());

}  // namespace

Bytes Encode(const Message& message) {
    Bytes out;
    Encode(message, out);
    return out;
}

void Encode(const Message& message, Bytes& out) {
    // Clearing keeps the buffer's capacity, so repeated calls on one buffer seldom allocate. A
    // Ping with stamp 300 is written as 07 AC 02.
    out.clear();
    Writer w{out};
    w.Byte(static_cast<std::uint8_t>(message.index()));
    std::visit([&](const auto& m) { Put(w, m); }, message);
}

Decoded Decode(std::span<const std::uint8_t> packet, Origin sender) {
    Reader r{packet};
    Message message;
    std::uint8_t index = 0;
    // Size is tested before a byte is read. Leftover bytes and the sender's right to the message
    // are tested only after a full decode, so those errors can name the message.
    if (packet.size() > kMaxPacketBytes) {
        r.Fail("packet of " + std::to_string(packet.size()) + " bytes is too large");
    } else if (r.Byte(index, "message number") && DecodeAlternative(r, index, message)) {
        if (r.at != packet.size()) {
            r.Fail(std::string(NameOf(message)) + ": " + std::to_string(packet.size() - r.at) +
                   " bytes left over");
        } else if (OriginOf(message) != sender) {
            r.Fail(std::string(NameOf(message)) + ": not a message this side may send");
        } else {
            return {std::move(message), {}};
        }
    }
    return {std::nullopt, std::move(r.error)};
}

std::string Validate(const Message& message) {
    return std::visit(
        [](const auto& m) {
            auto problem = CheckRecord(m);
            return problem.empty() ? problem : std::string(m.name) + "." + problem;
        },
        message);
}

Delivery DeliveryOf(const Message& message) {
    return kDeliveries[message.index()];
}

Delivery DeliveryOf(std::span<const std::uint8_t> packet) {
    // The number comes straight from the packet, so it is bounds-checked before it indexes the
    // table; an empty packet counts as reliable too.
    if (packet.empty() || packet.front() >= kDeliveries.size()) return Delivery::reliable;
    return kDeliveries[packet.front()];
}

Origin OriginOf(const Message& message) {
    return std::visit([](const auto& m) { return m.origin; }, message);
}

std::string_view NameOf(const Message& message) {
    return std::visit([](const auto& m) { return m.name; }, message);
}

}  // namespace vantrek::net
