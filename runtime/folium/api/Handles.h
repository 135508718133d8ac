// The handles by which callers name the library's objects, and who owns each.
#pragma once

#include <cstdint>
#include <string>

namespace sheetwright::folium {

/// A name, interned for the life of the process.
enum class Atom : std::uint32_t { None = 0 };

/// Closed by whoever made or opened it. A document's own object-layer document is closed with it.
class Document;
class ObjectDoc;

/// These belong to their document and are valid until it is closed.
class Page;
struct ColorSpace;
struct Pattern;
struct ExtGState;
struct ObjectSlot;

/// A PDF object, valid until its document is closed. Copies of a handle share the object, so a dictionary or
/// an array can still be filled after it was put into another. The default value is the null object.
struct Object {
    ObjectSlot* slot = nullptr;

    /// False for the null object.
    explicit operator bool() const { return slot != nullptr; }
};

/// A dictionary of the document tree. The role only keeps an action from being passed for an annotation;
/// callers are free to edit `dict`.
template <class Role>
struct TreeNode {
    Object dict;

    explicit operator bool() const { return static_cast<bool>(dict); }
};

using Annotation = TreeNode<struct AnnotationRole>;
using Action = TreeNode<struct ActionRole>;
using FileSpec = TreeNode<struct FileSpecRole>;
using Bookmark = TreeNode<struct BookmarkRole>;
using NameTree = TreeNode<struct NameTreeRole>;
using Collection = TreeNode<struct CollectionRole>;
using OcGroup = TreeNode<struct OcGroupRole>;
using OcConfig = TreeNode<struct OcConfigRole>;
using OcMembership = TreeNode<struct OcMembershipRole>;
using StructNode = TreeNode<struct StructNodeRole>;

/// A file, as ScrivSupport.makePath names it.
struct FilePath {
    std::string native;
};

/// The position after the last item of a content, a clip, an array, a page's annotations or a structure
/// element.
inline constexpr int kAtEnd = 0x7FFFFFFE;

} // namespace sheetwright::folium
