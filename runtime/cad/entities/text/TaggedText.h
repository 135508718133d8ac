// What attributes and their definitions add to a text: a tag, modes, and perhaps several lines.
#pragma once

#include "runtime/cad/entities/text/AcDbText.h"

#include <memory>

namespace sheetwright {

namespace typeset {
struct MultilineText;
}

class TaggedText : public AcDbText {
public:
    const std::u16string& tag() const { return tag_; }
    void setTag(std::u16string_view tag) { change(tag_, std::u16string(tag)); }
    bool isInvisible() const { return invisible_; }
    void setInvisible(bool invisible) { changeProperty(invisible_, invisible); }
    bool isConstant() const { return constant_; }
    void setConstant(bool constant) { change(constant_, constant); }

    /// The multiline text that is shown in place of the single line, or null.
    const typeset::MultilineText* multilineText() const { return multiline_.get(); }
    void setMultilineText(typeset::MultilineText text);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    /// Its own layout is not that of a single line.
    AheadWork workAhead(AheadUse) const override { return {}; }

protected:
    typeset::TypesetText layOutValue() const;

private:
    std::u16string tag_;
    std::shared_ptr<const typeset::MultilineText> multiline_;
    bool invisible_ = false;
    bool constant_ = false;
};

} // namespace sheetwright
