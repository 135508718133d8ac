/*
 * Keeps the products of the transforms up to date and passes their scale and view direction on to
 * the context. Setting the page or viewport transform rebuilds the product from those two alone,
 * without any pushed ones.
 */
#include "module/capture/content/TransformStack.h"

#include "module/capture/PdfGiContext.h"

namespace sheetwright {

void TransformStack::setPageTransform(const AcGeMatrix3d& transform) {
    pageTransform_ = transform;
    // The page transform's scale alone: with uniform scales of 2 here and 3 in the viewport, this
    // is 2 while the context's scale becomes 6.
    context_.pageScale = transform.scale();
    setModelToPage(pageTransform_ * viewportTransform_);
}

void TransformStack::setViewportTransform(const AcGeMatrix3d& transform) {
    viewportTransform_ = transform;
    setModelToPage(pageTransform_ * viewportTransform_);
}

void TransformStack::push(const AcGeMatrix3d& transform) {
    saved_.push_back({modelToPage_, modelToWorld_, context_.modelViewDir, context_.scale});
    setModelToPage(modelToPage_ * transform);
    modelToWorld_.postMultBy(transform);
    // Needs the product just updated above.
    context_.modelViewDir = modelToWorld_.inverse() * context_.worldViewDir;
}

void TransformStack::pop() {
    if (saved_.empty())
        return;
    const Saved& outer = saved_.back();
    modelToPage_ = outer.modelToPage;
    modelToWorld_ = outer.modelToWorld;
    context_.modelViewDir = outer.modelViewDir;
    context_.setScale(outer.scale);
    // Comes last, because `outer` refers to the entry that this removes.
    saved_.pop_back();
}

void TransformStack::setModelToPage(const AcGeMatrix3d& transform) {
    modelToPage_ = transform;
    context_.setScale(transform.scale());
}

} // namespace sheetwright
