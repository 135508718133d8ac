// Name trees, whose keys are ordered as strings of bytes. A new tree is a root over one leaf.

#include "runtime/folium/core/Atoms.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/folium/document/Document.h"
#include "runtime/system/Limits.h"

namespace sheetwright::folium {

namespace {

// A missing place, or one without a string, reads as the empty key, which sorts before all others.
// Damaged trees can thus be searched without a check at each step.
std::string keyAt(Node array, int index) {
    Node key =
        array.isArray() && index < array.getArrayNItems() ? array.getArrayItem(index) : Node::newNull();
    return key.isString() ? key.getStringValue() : std::string();
}

bool hasKids(Node node) {
    Node kids = entryOf(node, "/Kids");
    return kids.isArray() && kids.getArrayNItems() > 0;
}

// The nodes from the root down to the leaf in which the key is or belongs.
std::vector<Node> pathTo(NameTree tree, std::string_view key) {
    // Starts at the root, so the path has at least one node, and exactly one where the root holds
    // the pairs itself.
    std::vector<Node> path{required(tree.dict.slot).node};
    while (hasKids(path.back())) {
        // Also ends the walk where a damaged file makes a node its own descendant.
        if (path.size() > limits::kMaxNameTreeDepth)
            fail(ErrorCode::BadDocument, "a name tree is nested too deeply");
        Node kids = path.back().getKey("/Kids");
        int index = 0;
        // Passes over the kids whose greatest key is less than the one sought, but never over the
        // last. With upper limits "f", "m" and "t", the key "h" leads to the second kid, and "z"
        // to the third, where it would be added.
        while (index + 1 < kids.getArrayNItems() &&
               keyAt(entryOf(kids.getArrayItem(index), "/Limits"), 1) < key)
            ++index;
        path.push_back(kids.getArrayItem(index));
    }
    return path;
}

// The index of the first key that is not less than `key`, or the end.
int placeOf(Node pairs, std::string_view key) {
    // Halves the range of pairs, which must be sorted. For "d" among "a", "c" and "e", low goes
    // from 0 to 2 and high from 3 to 2, and the result is 4, the place of "e" in an array that
    // holds keys and values in turn.
    int low = 0;
    int high = pairs.getArrayNItems() / 2;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (keyAt(pairs, 2 * middle) < key)
            low = middle + 1;
        else
            high = middle;
    }
    return 2 * low;
}

bool holdsAt(Node pairs, int index, std::string_view key) {
    // Asking for the place after the index makes sure that the key has a value, and covers the end
    // that placeOf may give.
    return index + 1 < pairs.getArrayNItems() && keyAt(pairs, index) == key;
}

void widenLimits(Node node, const std::string& key) {
    Node limits = node.getKey("/Limits");
    // A new leaf has no limits, and keyAt would then give the empty key. That would win as the
    // least, hence the test, but it does no harm in the greatest below. Adding "a" to limits "c"
    // and "m" gives "a" and "m".
    const std::string least = limits.isArray() ? std::min(keyAt(limits, 0), key) : key;
    const std::string greatest = std::max(keyAt(limits, 1), key);
    node.replaceKey("/Limits",
                    Node::newArray(std::vector{Node::newString(least), Node::newString(greatest)}));
}

// Gives an empty handle where the document has no such tree.
NameTree getNameTree(Document* doc, Atom name) {
    ObjectDoc& objects = required(doc).objects();
    Node tree = entryOf(objects.root().getKey("/Names"), slashedName(name));
    return {tree.isDictionary() ? objects.handle(tree) : Object{}};
}

// Puts an empty tree under the name, in place of one that was there. The root gets its leaf only
// with the first nameTreePut.
NameTree newNameTree(Document* doc, Atom name) {
    ObjectDoc& objects = required(doc).objects();
    dictUnder(objects.root(), "/Names")
        .replaceKey(slashedName(name), objects.indirect(dictNode({{"/Names", Node::newArray()}})));
    return getNameTree(doc, name);
}

void nameTreePut(NameTree tree, std::string_view key, Object value) {
    std::vector<Node> path = pathTo(tree, key);
    // On the first key, the root exchanges its empty /Names for /Kids with one new leaf. A root
    // that already holds pairs, as in an opened file, is left as a single node.
    if (path.size() == 1 && arrayUnder(path.front(), "/Names").getArrayNItems() == 0) {
        path.push_back(ownerOf(tree.dict).indirect(Node::newDictionary()));
        path.front().removeKey("/Names");
        arrayUnder(path.front(), "/Kids").appendItem(path.back());
    }

    Node pairs = arrayUnder(path.back(), "/Names");
    const int index = placeOf(pairs, key);
    if (holdsAt(pairs, index, key)) {
        // The key is there already, so only its value changes and the limits still hold.
        pairs.setArrayItem(index + 1, nodeOf(value));
        return;
    }
    insertItem(pairs, index, Node::newString(std::string(key)));
    insertItem(pairs, index + 1, nodeOf(value));
    // Every node on the path but the root, which has no limits in PDF, must cover the new key, or
    // pathTo could pass over its kid later. Leaves are never split, so the limits change only by
    // widening.
    for (auto node = path.begin() + 1; node != path.end(); ++node)
        widenLimits(*node, std::string(key));
}

Object nameTreeLookup(NameTree tree, std::string_view key) {
    Node pairs = entryOf(pathTo(tree, key).back(), "/Names");
    if (!pairs.isArray())
        return {};
    const int index = placeOf(pairs, key);
    // The value follows its key. A key that is not in the tree gives an empty handle and no
    // failure.
    return holdsAt(pairs, index, key) ? ownerOf(tree.dict).handle(pairs.getArrayItem(index + 1)) : Object{};
}

FileSpec attachmentByKey(Document* doc, std::string_view key) {
    const NameTree tree = getNameTree(doc, atomFromString("EmbeddedFiles"));
    return {tree ? nameTreeLookup(tree, key) : Object{}};
}

} // namespace

void addNameTreeOperations(Tables& tables) {
    tables.docTree.getNameTree = entry<getNameTree>;
    tables.docTree.newNameTree = entry<newNameTree>;
    tables.docTree.nameTreePut = entry<nameTreePut>;
    tables.docTree.nameTreeLookup = entry<nameTreeLookup>;
    tables.hostKit.attachmentByKey = entry<attachmentByKey>;
}

} // namespace sheetwright::folium
