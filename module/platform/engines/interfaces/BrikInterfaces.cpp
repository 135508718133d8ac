#include "module/platform/engines/interfaces/BrikInterfaces.h"

namespace sheetwright {

constinit InterfaceTable BrikContainerInterface("BrikContainerInterface", R"(
    NewFullContainer=Brik*V5Proc NewContainer=Brik*V2Proc Brik*Proc: CloneContainer
    AddRef=Brik*ContainerV2Proc Release=Brik*ContainerProc DecrementWithoutDelete DeleteUnownedContainer
    RegisterInterface=Brik*V2Proc RegisterInstance=Brik*V2Proc GetMethod=Brik*V3Proc
    GetParentMethod=Brik*V2Proc GetInstance NGetInstance GetSignature
    DebugGetRefCountAddr=BrikGetRefCountAddrProc
    GetOffsetToPrimaryInstance=BrikGetOffsetToPrimaryInstProc)");

constinit InterfaceTable BrikErrorInterface("BrikErrorInterface", R"(
    Brik*Proc: NewError GetCoreError AddRef=BrikError*ProcV2 Release=BrikError*Proc
    GetErrorMessage=BrikErrorGetMessageProc GetComponent=BrikError*Proc GetID=BrikError*Proc
    GetErrorInfo)");

constinit InterfaceTable BrikStringInterface("BrikStringInterface", R"(
    Brik*Proc: NewStringAtom DeleteStringAtom GetCString AddRef=Brik*StringAtomProc)");

constinit InterfaceTable BrikMemoryInterface("BrikMemoryInterface", R"(
    BrikMem*Proc: Alloc Realloc Free GetBlockSize)");

constinit InterfaceTable BrikSharedBuffInterface("BrikSharedBuffInterface", R"(
    NewBuffer=BrikSharedBuff*V3Proc DeleteUnowned=BrikSharedBuffDelUnownedProc BrikSharedBuff*Proc:
    AddRef Release GetBuffer GetSize)");

constinit InterfaceTable BrikCacheInterface("BrikCacheInterface", R"(
    BrikCache*Proc: NewCacheID AddRef Release Attach=BrikCache*ProcV2 Add UpdateCost ReturnCost
    MarkNoPurge=BrikCache*ProcV2 MarkPurge GetCacheTime CurrentCacheSize=Brik*Proc NewCachePurge
    PurgeNextBlock DeleteCachePurge PurgeAll PurgeAllStaticCaches
    AddClientPurge=BrikCacheAddRemoveClientPurgeProcV2
    RemoveClientPurge=BrikCacheAddRemoveClientPurgeProcV2 NewCacheSet
    AddRefCacheSet DeleteCacheSet SearchForID RemoveID RemoveIDs)");

constinit InterfaceTable BrikStreamFactoryInterface("BrikStreamFactoryInterface", R"(
    Brik*Proc: NewPositionableMemoryStream NewPositionableBufferStream NewPositionableFileStream
    NewClientSimpleStream NewClientRewindableStream NewClientPositionableStream)");

constinit InterfaceTable BrikFilterInterface("BrikFilterInterface", R"(
    BrikFilter*V2Proc: NewNullDataSink NewClientDataSink NewIdentityFilter NewClientFilter NewFilterJPEG
    AddRef Release=BrikFilter*Proc Write BrikFilter*Proc: IsFilter Close GetPostScriptFilter
    SetDataSink=BrikFilter*V2Proc PeekTarget SetImageParameters=BrikFilterJPEG*Proc
    SetCompressionParameters=BrikFilterJPEG*Proc GetChainState=BrikFilter*V2Proc ResetChainState)");

constinit InterfaceTable BrikProgressInterface("BrikProgressInterface", R"(
    BrikProgress*Proc: NewNullProgress NewClientProgress AddRef Release Update)");

} // namespace sheetwright
