// Making and changing page content. An element copies the path data and states that it is given and may sit
// in several contents; contents and clips are shared, not copied, so they may still be filled after they were
// handed over.
#pragma once

#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/FontTables.h"
#include "runtime/folium/api/GraphicsState.h"
#include "runtime/folium/api/PathData.h"

#include <span>
#include <string_view>

namespace sheetwright::folium {

struct ContentStream {
    std::string data;
    Object resources;
};

struct PageCraftTable : PageCraftFontOperations {
    Ref<Content> (*newContent)();
    void (*contentAddElem)(Content* content, int position, Element* element);
    void (*contentRemoveElem)(Content* content, int index);
    /// Gives `content` the elements of `replacement` in place of its own.
    void (*contentAssign)(Content* content, const Content* replacement);
    /// The operators of a pattern cell. Black is taken to be in force, so a cell in the default state sets no
    /// colour.
    ContentStream (*contentToStream)(Content* content, ObjectDoc* doc);

    void (*setGState)(Element* element, const GraphicsState& state);
    /// The clip applies in the space of the content that holds the element, whatever the element's matrix.
    void (*setElemClip)(Element* element, Clip* clip);
    /// For paths, images, shadings and forms. Only this placement of a form changes, never the shared
    /// XObject.
    void (*setElemMatrix)(Element* element, const Matrix& matrix);

    Ref<Element> (*newPath)();
    void (*setPathData)(Element* path, PathData data);
    /// One operator and its operands.
    void (*addPathSegment)(Element* path, PathData segment);
    void (*setPaintOp)(Element* path, PaintOp op);
    /// A path made with its data, state and paint operator at once, as the four calls above make it.
    Ref<Element> (*newPaintedPath)(PathData data, const GraphicsState& state, PaintOp op);

    Ref<Figure> (*newFigure)(PathData data);
    /// Figures painted one after another in one state, as the letters of a stroke font are. A figure that
    /// recurs often is painted through a form that every figure of the document with the same data and
    /// paint operator shares.
    Ref<Element> (*newFigureRow)(const GraphicsState& state, PaintOp op);
    /// The matrix places the figure, as an element's matrix places its path.
    void (*figureRowAdd)(Element* row, const Figure* figure, const Matrix& matrix);
    /// The same for figures that follow one another, each with the matrix of the same place in `matrices`.
    void (*figureRowAddAll)(Element* row, std::span<const Figure* const> figures,
                            std::span<const Matrix> matrices);

    Ref<Clip> (*newClip)();
    Ref<Clip> (*copyClip)(const Clip* clip);
    void (*clipAddElem)(Clip* clip, int position, Element* path);

    /// Marked content, such as "OC" with a group's dictionary.
    Ref<Element> (*newContainer)(Atom tag, Object properties);
    void (*containerSetContent)(Element* container, Content* content);

    /// An empty form over a Form XObject stream. Its "BBox" and "Resources" follow from its content.
    Ref<Element> (*newFormFromStream)(Object stream, const Matrix& matrix);
    /// A form of `content` over a new Form XObject stream of `doc`, which may be made beside the writing of a
    /// page: the stream is made in its turn, as if it were made now.
    Ref<Element> (*newForm)(ObjectDoc* doc, Content* content);
    Ref<Content> (*formContent)(Element* form);
    void (*setFormContent)(Element* form, Content* content);
    /// Writes the form at once and lets go of its elements. It can still be placed.
    void (*sealForm)(Element* form);
    /// Another placement of the same XObject, with the matrix that `form` has now.
    Ref<Element> (*newFormElem)(Element* form);

    /// The matrix places the unit square. An image mask is painted in `fill`.
    Ref<Element> (*newImage)(Object stream, const Matrix& matrix, const Color& fill);

    Ref<Element> (*newText)();
    /// Makes room for as many runs as the caller expects to add, which is only a hint.
    void (*reserveTextRuns)(Element* text, int count);
    /// Appends a run of character codes.
    void (*textAdd)(Element* text, std::string_view codes, Font* font, const GraphicsState& state,
                    const TextState& textState, const Matrix& matrix);
    /// Appends a run in the font and graphics state of the last run, which there must be. The many runs of
    /// one text are added this way without a comparison of their states.
    void (*textAddLikeLast)(Element* text, std::string_view codes, const TextState& textState,
                            const Matrix& matrix);
    void (*setTextRunMatrix)(Element* text, int run, const Matrix& matrix);
    /// Marks the runs from `firstRun` to the last as reading `actualText`, whatever their glyphs are and
    /// however they are placed.
    void (*setTextRunActualText)(Element* text, int firstRun, std::u16string_view actualText);

    /// "DeviceGray", "DeviceRGB", "DeviceCMYK" or "Pattern": always the same object for a name, valid for
    /// ever.
    const ColorSpace* (*newColorSpaceByName)(Atom name);
    /// From a name, or an array such as [/Pattern /DeviceRGB]. Equal descriptions give the same object.
    const ColorSpace* (*newColorSpaceFromObj)(Object description);
    /// From a tiling pattern's stream or a shading pattern's dictionary.
    const Pattern* (*newPatternFromObj)(Object pattern);

    /// Opaque and normal until it is set otherwise, which must happen before it is used. Each lasts as long
    /// as the document, so keep one for each opacity.
    ExtGState* (*newExtGState)(ObjectDoc* doc);
    void (*extGStateSetOverprintMode)(ExtGState* state, int mode);
    void (*extGStateSetBlendMode)(ExtGState* state, Atom mode);
    void (*extGStateSetFillAlpha)(ExtGState* state, Fixed alpha);
    void (*extGStateSetStrokeAlpha)(ExtGState* state, Fixed alpha);
};

} // namespace sheetwright::folium
