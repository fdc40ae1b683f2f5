#pragma once
// The records' outcomes by name in a failed comparison ("Busy" against "Ok",
// not 4 against 0). QtTest finds these through the type's namespace.
#include "platform/recordappend.h"
#include "platform/recorddelivery.h"

#include <QtTest>

inline char* toString(FileResult result) {
    switch (result) {
    case FileResult::Ok:
        return qstrdup("Ok");
    case FileResult::CannotOpen:
        return qstrdup("CannotOpen");
    case FileResult::NotPlainFile:
        return qstrdup("NotPlainFile");
    case FileResult::WriteFailed:
        return qstrdup("WriteFailed");
    case FileResult::Busy:
        return qstrdup("Busy");
    }
    return qstrdup("an unknown FileResult");
}

inline char* toString(RecordOutcome outcome) {
    switch (outcome) {
    case RecordOutcome::Written:
        return qstrdup("Written");
    case RecordOutcome::Kept:
        return qstrdup("Kept");
    case RecordOutcome::Lost:
        return qstrdup("Lost");
    }
    return qstrdup("an unknown RecordOutcome");
}
