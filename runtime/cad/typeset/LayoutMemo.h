// A text whose extents were just found is often drawn next, as a page looks whether an entity shows before
// drawing it. While a memo for a text lasts, its layout is made once for both.
#pragma once

#include "runtime/cad/typeset/TypesetText.h"

#include <optional>
#include <utility>

namespace sheetwright::typeset {

class LayoutMemo {
public:
    /// For the text that `owner` lays out; the memo ends before anything can change it.
    explicit LayoutMemo(const void* owner) : owner_(owner), outer_(std::exchange(current_, this)) {}
    ~LayoutMemo() { current_ = outer_; }
    LayoutMemo(const LayoutMemo&) = delete;
    LayoutMemo& operator=(const LayoutMemo&) = delete;

    /// The innermost memo, if it is the owner's.
    static LayoutMemo* of(const void* owner) {
        return current_ && current_->owner_ == owner ? current_ : nullptr;
    }

    /// Keeps a layout that was made ahead, which must last as long as the memo.
    void keep(const TypesetText& madeAhead) {
        if (!text_)
            text_ = &madeAhead;
    }

    template <class LayOut>
    const TypesetText& layout(LayOut layOut) {
        if (!text_)
            text_ = &own_.emplace(layOut());
        return *text_;
    }

private:
    const void* owner_;
    LayoutMemo* outer_;
    const TypesetText* text_ = nullptr;
    std::optional<TypesetText> own_;

    static thread_local inline LayoutMemo* current_ = nullptr;
};

} // namespace sheetwright::typeset
