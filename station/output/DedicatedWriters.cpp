/*
 * Maps a dedicated brand to its writer, runs that writer and names the files to view afterwards.
 * The DedicatedWriter value from the first step drives the other two, so a new writer needs a
 * place in each switch. AutoViewFiles must come after the run, since it reads the file names from
 * the board window.
 */
#include "station/output/DedicatedWriters.h"

#include "station/document/Form2.h"
#include "station/output/TPForm.h"

// A brand without a case of its own gets OwnTestData, so there is no failure result. For
// BrandUtron, Format2 gives UtronAscCfg and every other index, even an unknown one, UtronUrn.
DedicatedWriter DedicatedWriterOf(int brand, int formatIndex) {
    switch (brand) {
    case BrandSink: return DedicatedWriter::SinkRdt;
    case BrandUtron: return formatIndex == Format2 ? DedicatedWriter::UtronAscCfg : DedicatedWriter::UtronUrn;
    case BrandKyoei: return DedicatedWriter::KyoeiApc;
    case BrandTaiyo: return DedicatedWriter::TaiyoData;
    case BrandForever: return DedicatedWriter::ForeverData;
    case BrandMason: return DedicatedWriter::MasonMxa;
    case BrandTti: return DedicatedWriter::TtiTtu;
    case BrandPantech: return DedicatedWriter::PantechAsc;
    case BrandRead: return DedicatedWriter::ReadNet;
    default: return DedicatedWriter::OwnTestData;
    }
}

// There is no default, so a compiler can warn when an enumerator is added without a case.
void RunDedicatedWriter(DedicatedWriter writer, TForm2* board, int count) {
    switch (writer) {
    case DedicatedWriter::OwnTestData: return WriteOwnTestData(board, count);
    case DedicatedWriter::SinkRdt: return WriteSinkRdt(board, count);
    case DedicatedWriter::UtronUrn: return WriteUtronUrn(board, count);
    case DedicatedWriter::UtronAscCfg: return WriteUtronAscCfg(board, count);
    case DedicatedWriter::KyoeiApc: return WriteKyoeiApc(board, count);
    case DedicatedWriter::TaiyoData: return WriteTaiyoData(board, count);
    case DedicatedWriter::ForeverData: return WriteForeverData(board, count, board->FormatIndex);
    case DedicatedWriter::MasonMxa: return WriteMasonMxa(board, count);
    case DedicatedWriter::TtiTtu: return WriteTtiTtu(board, count);
    case DedicatedWriter::PantechAsc: return WritePantechAsc(board, count);
    case DedicatedWriter::ReadNet: return WriteReadNet(board, count, board->FormatIndex);
    }
}

std::vector<AnsiString> AutoViewFiles(DedicatedWriter writer, const TForm2& board) {
    switch (writer) {
    case DedicatedWriter::SinkRdt:
    case DedicatedWriter::UtronUrn:
    // An empty list means that nothing is opened for these three.
    case DedicatedWriter::ForeverData: return {};
    case DedicatedWriter::UtronAscCfg: return {board.TestOutputFile2};
    case DedicatedWriter::KyoeiApc: return {board.TestOutputFile, board.TestOutputFile2};
    default: return {board.TestOutputFile};
    }
}
