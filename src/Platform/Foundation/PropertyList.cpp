/*
 * Converts between property lists and `Value` trees by way of libplist. Incoming bytes pass a size
 * check and then a scan for their format, XML or binary, and only then reach the parser, whose
 * nodes are copied into values and freed. In the other direction a visitor builds a node tree,
 * which is written out as XML. Bytes that are refused and bytes that fail to parse both end as an
 * empty optional.
 */
#include "Platform/Foundation/PropertyList.h"

#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Log.h"

#include <fmt/format.h>
#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

// The parser recurses and expands shared objects, so depth and size are checked before it sees the bytes.
constexpr int depthLimit = 64;
// 262144 objects, counted as often as they are reached.
constexpr size_t objectLimit = 1 << 18;

constexpr TimeInterval secondsFrom1970To2001 = 978307200;

using OwnedNode = std::unique_ptr<void, decltype(&plist_free)>;
// For memory that libplist allocates and leaves to the caller to free.
template <class T>
using Allocated = std::unique_ptr<T, decltype(&std::free)>;

/// Whether the first '>' after `tag` surely ends it. Inside quotes, a processing instruction or a document
/// type's brackets it would not, and what follows could hide tags from the parser.
bool endsAtFirstBracket(std::string_view tag) {
    // The search starts at 1 to skip the tag's own '<'. For `<a b="x>y">` the tag is cut to `<a
    // b="x`, whose single quote mark gets it refused. The length test keeps `<?>` from using one
    // '?' as both its start and its end.
    return std::ranges::count(tag, '"') % 2 == 0 && tag.find_first_of("<[", 1) == std::string_view::npos &&
           (!tag.starts_with("<?") || (tag.size() > 2 && tag.ends_with('?')));
}

/// Also requires the closing tag to come last, or the parser would accept a file that was cut short.
bool isSafeXML(std::string_view text) {
    using Delimiters = std::pair<std::string_view, std::string_view>;
    int depth = 0;
    size_t tagCount = 0;
    std::string_view tag;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string_view rest = text.substr(at);
        // Comments and CDATA sections are skipped whole, so an `<array>` written inside one does
        // not count towards the depth.
        const auto [opener, closer] = rest.starts_with("<!--")        ? Delimiters("<!--", "-->")
                                      : rest.starts_with("<![CDATA[") ? Delimiters("<![CDATA[", "]]>")
                                                                      : Delimiters("<", ">");
        // Searching after the opener keeps `<!-->` from closing itself. The count allows two tags
        // for each object, an opening and a closing one.
        const size_t length = rest.find(closer, opener.size());
        if (length == std::string_view::npos || ++tagCount > 2 * objectLimit)
            return false;
        at += length;
        if (closer != ">")
            continue;
        // Leaves out the '>', so `<array/>` is seen as `<array/` and adds no depth.
        tag = rest.substr(0, length);
        if ((tag.starts_with("<array") || tag.starts_with("<dict")) && !tag.ends_with('/'))
            ++depth;
        else if (tag.starts_with("</array") || tag.starts_with("</dict"))
            --depth;
        if (!endsAtFirstBracket(tag) || depth < 0 || depth > depthLimit)
            return false;
    }
    // Comments do not replace `tag`, so one may follow the closing tag.
    return depth == 0 && tag.starts_with("</plist");
}

/// Walks the object table of a binary property list as the parser would, within the limits.
class BinaryListCheck {
public:
    // Starts from the trailer, finds the root and follows references depth first. An object is
    // counted each time it is reached: an array of 10 references to one array of 10 numbers costs
    // 1 + 10 + 100 = 111 visits. A cycle therefore runs into the depth limit. The counters are not
    // reset, so an instance serves for one check.
    explicit BinaryListCheck(std::string_view bytes) : bytes_(bytes) {}

    bool isSafe() {
        constexpr size_t trailerSize = 32;
        if (bytes_.size() < trailerSize)
            return false;
        // The last 32 bytes hold the widths of offsets and references, then the root's index at 16
        // and the offset table's position at 24.
        const size_t trailer = bytes_.size() - trailerSize;
        offsetSize_ = number(trailer + 6, 1);
        referenceSize_ = number(trailer + 7, 1);
        offsetTable_ = number(trailer + 24, 8);
        visit(number(trailer + 16, 8), 0);
        return isSafe_;
    }

private:
    uint64_t number(uint64_t at, uint64_t size) {
        // Every read goes through here. The subtraction cannot wrap, because `isSafe` has already
        // required 32 bytes and `size` is at most 8.
        if (size == 0 || size > 8 || at > bytes_.size() - size) {
            isSafe_ = false;
            return 0;
        }
        // Big-endian: the bytes 01 02 give 258.
        uint64_t result = 0;
        for (const char byte : bytes_.substr(at, size))
            result = result << 8 | static_cast<unsigned char>(byte);
        return result;
    }

    void visit(uint64_t object, int depth) {
        enum : uint64_t { data = 4, array = 10, set = 12, dictionary = 13, lengthFollows = 15 };
        // The table gives the position of the object's marker byte, whose high half is the type
        // and low half usually the length.
        uint64_t at = number(offsetTable_ + object * offsetSize_, offsetSize_);
        const uint64_t marker = number(at++, 1);
        const uint64_t type = marker >> 4;
        uint64_t length = type >= data ? marker & 15 : 0;
        if (length == lengthFollows) {
            // A low half of 15 means that an integer holding the length follows. Its own marker
            // gives the width as a power of two: 0x11 means 2 bytes.
            const uint64_t size = uint64_t{1} << (number(at++, 1) & 15);
            length = number(at, size);
            at += size;
        }
        // Capped before it is added, so that a huge length cannot wrap the sum past the limit.
        expandedSize_ += std::min<uint64_t>(length, propertyListSizeLimit + 1);
        if (depth > depthLimit || ++objectCount_ > objectLimit || expandedSize_ > propertyListSizeLimit)
            isSafe_ = false;
        // A dictionary stores its key references and then its value references, hence twice the
        // length.
        const uint64_t children = type == dictionary ? 2 * length : type == array || type == set ? length : 0;
        // Testing `isSafe_` here stops the whole walk soon after the first failure, at every level
        // of the recursion.
        for (uint64_t i = 0; i < children && isSafe_; ++i)
            visit(number(at + i * referenceSize_, referenceSize_), depth + 1);
    }

    const std::string_view bytes_;
    uint64_t offsetSize_ = 0;
    uint64_t referenceSize_ = 0;
    uint64_t offsetTable_ = 0;
    size_t objectCount_ = 0;
    size_t expandedSize_ = 0;
    bool isSafe_ = true;
};

// Turns a getter with an out parameter into a return value, which is zero if the getter writes
// nothing.
template <class T>
T scalar(plist_t node, void (*get)(plist_t, T*)) {
    T result{};
    get(node, &result);
    return result;
}

Value valueOf(plist_t node);

Value::Array arrayOf(plist_t node) {
    const Allocated<void> iterator(scalar(node, plist_array_new_iter), std::free);
    Value::Array array;
    // The comma makes `item` the loop's condition, so the null that follows the last element ends
    // it. The items still belong to `node`.
    for (plist_t item = nullptr; plist_array_next_item(node, iterator.get(), &item), item;)
        array.push_back(valueOf(item));
    return array;
}

Value::Dictionary dictionaryOf(plist_t node) {
    const Allocated<void> iterator(scalar(node, plist_dict_new_iter), std::free);
    Value::Dictionary dictionary;
    char* key = nullptr;
    for (plist_t item = nullptr; plist_dict_next_item(node, iterator.get(), &key, &item), item;) {
        // Each key is a fresh allocation, owned here until its entry has been stored.
        if (const Allocated<char> ownedKey{key, std::free})
            dictionary[key] = valueOf(item);
    }
    return dictionary;
}

Value valueOf(plist_t node) {
    uint64_t length = 0;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
        return scalar(node, plist_get_bool_val) != 0;
    case PLIST_UINT:
        // The getter is unsigned, and the cast brings negative numbers back: 2^64 - 1 reads as -1.
        return static_cast<std::int64_t>(scalar(node, plist_get_uint_val));
    case PLIST_REAL:
        return scalar(node, plist_get_real_val);
    case PLIST_STRING: {
        const char* text = plist_get_string_ptr(node, &length);
        return std::string(text ? text : "");
    }
    case PLIST_DATA: {
        const char* bytes = plist_get_data_ptr(node, &length);
        return Data(bytes, bytes + length);
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        // libplist counts dates from 2001 and `Date` from 1970, so 0 seconds and 500000
        // microseconds give 978307200.5.
        return Date{secondsFrom1970To2001 + seconds + microseconds / 1e6};
    }
    case PLIST_ARRAY:
        return arrayOf(node);
    case PLIST_DICT:
        return dictionaryOf(node);
    // Node types without a counterpart in `Value` become an empty value.
    default:
        return {};
    }
}

// Visits a value's storage and returns a new node, or null for an empty value, which the
// containers skip. Appending or setting an item hands it to its container, so freeing the root
// frees the whole tree.
struct NodeMaker {
    plist_t operator()(std::monostate) const { return nullptr; }
    plist_t operator()(bool value) const { return plist_new_bool(value); }
    plist_t operator()(std::int64_t value) const { return plist_new_uint(static_cast<uint64_t>(value)); }
    plist_t operator()(std::uint64_t value) const { return plist_new_uint(value); }
    plist_t operator()(double value) const { return plist_new_real(value); }
    plist_t operator()(const std::string& value) const { return plist_new_string(value.c_str()); }
    plist_t operator()(const Data& value) const {
        return plist_new_data(reinterpret_cast<const char*>(value.data()), value.size());
    }
    plist_t operator()(Date value) const {
        // Clamped first, because casting a double outside the range of `int32_t` is undefined. NaN
        // ends at the lower limit, and fractions of a second are dropped.
        const double seconds =
            std::fmin(std::fmax(value.timeIntervalSince1970 - secondsFrom1970To2001, INT32_MIN), INT32_MAX);
        return plist_new_date(static_cast<int32_t>(seconds), 0);
    }
    plist_t operator()(const Value::Array& array) const {
        plist_t node = plist_new_array();
        for (const Value& element : array) {
            if (plist_t item = std::visit(*this, element.storage()))
                plist_array_append_item(node, item);
        }
        return node;
    }
    plist_t operator()(const Value::Dictionary& dictionary) const {
        plist_t node = plist_new_dict();
        for (const auto& [key, element] : dictionary) {
            if (plist_t item = std::visit(*this, element.storage()))
                plist_dict_set_item(node, key.c_str(), item);
        }
        return node;
    }
};

} // namespace

std::optional<Value> parsePropertyList(std::string_view bytes) {
    // Comes first, so that the narrowing to 32 bits below cannot lose anything.
    if (bytes.size() > propertyListSizeLimit)
        return std::nullopt;
    plist_t root = nullptr;
    const auto size = static_cast<uint32_t>(bytes.size());
    // Whatever lacks the binary signature is treated as XML. If the check refuses it, `root` stays
    // null.
    if (!bytes.starts_with("bplist00")) {
        if (isSafeXML(bytes))
            plist_from_xml(bytes.data(), size, &root);
    } else if (BinaryListCheck(bytes).isSafe()) {
        plist_from_bin(bytes.data(), size, &root);
    }
    const OwnedNode owner(root, plist_free);
    return root ? std::optional(valueOf(root)) : std::nullopt;
}

std::optional<Value> readPropertyList(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return std::nullopt;
    const auto bytes = readFile(path, propertyListSizeLimit);
    // A failed read and a failed parse both leave `value` empty and share one log line.
    auto value = bytes ? parsePropertyList(*bytes) : std::nullopt;
    if (!value)
        logError(fmt::format("{} is not a readable property list", path.string()));
    return value;
}

std::string serializePropertyList(const Value& value) {
    // An empty value has no node, and the result is then an empty string.
    const OwnedNode root(std::visit(NodeMaker(), value.storage()), plist_free);
    char* xml = nullptr;
    uint32_t length = 0;
    if (root)
        plist_to_xml(root.get(), &xml, &length);
    const Allocated<char> owner(xml, std::free);
    return xml ? std::string(xml, length) : std::string();
}

} // namespace platform
