#include "module/platform/engines/objects/MethodTables.h"

#include "module/platform/engines/interfaces/BrikInterfaces.h"

#include <algorithm>

namespace sheetwright {
namespace {

constexpr Procedure<BrikError*(AnyProcedure*, BrikContainer*, BrikAtom* shortName, BrikAtom* procName,
                               bool optional)>
    kGetMethod{"BrikGetMethodV3Proc"};

} // namespace

MethodTableList DataStoreMethods("GetBlock=BrikDataStore*ProcV2");
MethodTableList SizedDataStoreMethods("GetSize=BrikSizedDataStore*Proc");
MethodTableList DataBlockStreamMethods("BrikDataBlockStream*Proc: GetNextBlock Rewind");
MethodTableList SimpleStreamMethods("BrikSimpleStream*Proc: Read Write");
MethodTableList
    RewindableStreamMethods("BrikRewindableStream*Proc: CreateIndependentlyRewindableStream Rewind");
MethodTableList
    PositionableStreamMethods("BrikPositionableStream*Proc: CreateIndependentlyPositionableStream Mark Seek");

MethodTableList TyphTextMethods(R"(
    TyphText*: GetFont GetCharMatrix GetGlyphs=TyphText*V2 GetEncoding GetDesignVector
    GetWritingDirection HasVertGlyphs GetFlags GetBoundingBox GetQuickBoundingBox GetOrientedBBox
    HasSyntheticBold GetOutlines DoPlatformShow GetRasterWarningInfo GetNumGlyphs GetTextGlyphs
    ReleaseGlyphPointers GetGrafelSetupInfo GetNumType3GlyphDescs GetNthType3GlyphDesc
    GetNthType3GlyphDescV2)");

MethodTableList TyphTextListMethods(R"(
    TyphTextList*Proc: AddText GetNumText GetNthText HasSyntheticBold=TyphTextList*
    GetTextImage=TyphTextList*V2)");

MethodTableList TyphTextWithCTMListMethods(R"(
    TyphTextWithCTMList*Proc: AddText=TyphTextWithCTMList*ProcV2 GetNumText GetNthText)");

bool BindMethodTable(std::span<const ProcNamePair> pairs, BrikContainer* object, bool required,
                     std::span<AnyProcedure> slots) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const BrikStringAtom procName(pairs[i].procName.c_str());
        const BrikStringAtom shortName(pairs[i].shortName.c_str());
        slots[i] =
            BrikContainerInterface.produce<kGetMethod>(object, shortName.get(), procName.get(), !required);
        if (required && !slots[i])
            return false;
    }
    return true;
}

MethodTableList::Table MethodTableList::bind(BrikContainer* object, const char* signature) const {
    const std::vector<ProcNamePair> pairs = ExpandProcedureList(list_);
    Table table{BrikStringAtom(signature), *MakerLibraryGeneration, std::vector<AnyProcedure>(pairs.size())};
    if (!BindMethodTable(pairs, object, true, table.methods))
        table.methods.clear();
    return table;
}

std::span<const AnyProcedure> MethodTableList::GetObjectMethodTable(BrikContainer* object) {
    // Signatures are interned, so the address tells the class.
    const char* signature = GetObjectSignature(object);
    const auto table =
        std::ranges::find(tables_, signature, [](const Table& known) { return known.className.text(); });
    if (table == tables_.end())
        return tables_.emplace_front(bind(object, signature)).methods;
    if (table->generation != *MakerLibraryGeneration)
        *table = bind(object, signature);
    return table->methods;
}

BrikObjectRef::BrikObjectRef(BrikContainerRef object, MethodTableList& methods)
    : object_(std::move(object)), methods_(&methods) {
    method(0);
}

AnyProcedure BrikObjectRef::method(std::size_t slot) const {
    const std::span<const AnyProcedure> table = methods_->GetObjectMethodTable(get());
    if (slot >= table.size())
        ThrowInvalidContainer();
    return table[slot];
}

} // namespace sheetwright
