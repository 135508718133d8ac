// The statuses that the host's calls return.
#pragma once

namespace sheetwright::Acad {

// Numbers the outcomes that a call can report, with zero alone for success, so a caller tests
// against eOk. Each enumerator states its value and the gaps are deliberate, so adding one between
// two others renumbers nothing.
enum ErrorStatus : int {
    eOk = 0,
    eNotImplemented = 1,
    eNotApplicable = 2,
    eInvalidInput = 3,
    eDuplicateKey = 11,
    eInvalidIndex = 12,
    eNullObjectPointer = 15,
    eNullObjectId = 16,
    eUnknownHandle = 17,
    eKeyNotFound = 22,
    eAlreadyInDb = 26,
    eInvalidExtents = 30,
    eNotInDatabase = 31,
    eNotOpen = 44,
    eNotThatKindOfClass = 46,
    eBadDrawingFile = 76,
    eFileNotFound = 77,
    eWasErased = 80,
    ePermanentlyErased = 81,
    eDuplicateRecordName = 104,
    eCannotScaleNonUniformly = 134,
    eDegenerateGeometry = 153,
    eNoActiveTransactions = 251,
    eNoDocument = 329,
};

} // namespace sheetwright::Acad
