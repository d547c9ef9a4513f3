// The tester writers this edition does not have yet. Each reports a failure
// and writes nothing, so the command says "Generate Test Program Failure" for
// its tester.
#include "station/output/UniversalTestFile.h"
#include "station/output/UniversalWriters.h"

#define WQ_WRITER_NOT_BUILT(name)                                                                                  \
    int name(const AnsiString&, const AnsiString&, int, BoardRecords::POINT_FILE_HEADER&, BoardRecords::POINT_DATA*, \
             float, float, float, float) {                                                                           \
        return UniversalTest::Failed;                                                                                \
    }

WQ_WRITER_NOT_BUILT(WriteForeverProgram)
