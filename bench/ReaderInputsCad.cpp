// The nine CAD formats of the size benchmark, each a routed board of parts
// of ten pins on many nets, as the CAD tools write them.
#include "bench/ReaderInputs.h"

#include <fmt/format.h>

#include <random>

namespace ReaderInputs {

namespace {

constexpr int kPinsPerPart = 10;
constexpr int kNets = 20000;
constexpr int kPcadDefinitions = 500;
// The share of the lines the first section of a two-section file takes.
constexpr double kFirstSection = 0.6;

// Names a pin by its running number from 0: Pin(0) is U1.1 and Pin(27) is U3.8.
std::string Pin(int pin) { return fmt::format("U{}.{}", pin / kPinsPerPart + 1, pin % kPinsPerPart + 1); }

void WriteIpcD356(InputText& text) {
    std::mt19937 random(356);
    text.Line("C  benchmark board");
    text.Line("P  JOB BENCH");
    text.Line("P  UNITS CUST 0");
    for (int i = 0; !text.Full(); ++i) {
        const bool surface = i % 3 != 0;
        // The blank field is five characters wide like D0200, so what follows stands equally far
        // on in both kinds of record.
        const std::string hole = surface ? "     " : fmt::format("D{:04d}", 200 + i % 300);
        // Record 13 is a surface pin, 327, of C2-6: 13 % 4 picks C, 13 / 8 + 1 = 2 and 13 % 8 + 1
        // = 6. Within a group of eight records each letter comes twice, so a part has two pins.
        // The signed coordinates take seven characters with zeros filled in, which holds the
        // largest value, +119999.
        text.Line(fmt::format("3{}7{:<14}   {:<6}-{:<4}{}{}PA{:02d}X{:+07d}Y{:+07d}X{:04d}Y{:04d}R{:03d}",
                              surface ? '2' : '1', fmt::format("NET{}", random() % kNets),
                              fmt::format("{}{}", "RCUJ"[i % 4], i / 8 + 1), i % 8 + 1, " ", hole, surface ? 1 : 0,
                              static_cast<int>(random() % 120000), static_cast<int>(random() % 90000), 400 + i % 200,
                              300 + i % 100, i % 4 == 0 ? 90 : 0));
    }
    text.Line("999");
}

void WritePcad(InputText& text) {
    std::mt19937 random(106);
    for (const char* line : {"{COMPONENT \"BENCH.PCB\"", " {ENVIRONMENT", "  {PDIFvrev 3.5}", "  {DBunit \"MIL\"}",
                             "  {DBgrid 1}", " }", " {SYMBOL"})
        text.Line(line);
    // The definitions are written in full whatever the target, 500 x 14 = 7,000 lines. The
    // instances then fill the rest, and may use any definition because all of them exist by then.
    for (int d = 0; d < kPcadDefinitions; ++d) {
        text.Line(fmt::format("  {{COMP_DEF PKG{}.PRT", d));
        text.Line("   {PIN_DEF");
        for (int p = 1; p <= kPinsPerPart; ++p)
            text.Line(fmt::format("    {{P {} {{Lq 0}}{{Ploc {} {}}}}}", p, (p - 1) % 5 * 100, (p - 1) / 5 * 300));
        text.Line("   }");
        text.Line("  }");
    }
    text.Line(" }");
    text.Line(" {DETAIL");
    text.Line("  {SUBCOMP");
    // Fullness is tested between instances, so none is cut short. The text may therefore pass its
    // target by part of an instance, and then by the tail.
    for (int i = 0; !text.Full(); ++i) {
        text.Line(fmt::format("   {{I PKG{}.PRT U{}", random() % kPcadDefinitions, i + 1));
        std::string nets = "    {CN";
        for (int p = 0; p < kPinsPerPart; ++p) nets += fmt::format(" NET{}", random() % kNets);
        text.Line(nets + "}");
        text.Line(fmt::format("    {{Pl {} {}}}", random() % 100000, random() % 80000));
        text.Line(fmt::format("    {{Ro {}}}", i % 4));
        if (i % 2 == 1) text.Line("    {Ps \"B\"}");
        text.Line("   }");
    }
    text.Line("  }");
    text.Line(" }");
    text.Line("}");
}

// A PADS-PERFORM design: parts first, then signals of pin pairs routed by
// three coordinate lines each.
void WritePads(InputText& text) {
    std::mt19937 random(107);
    text.Line("!PADS-PERFORM-V4.0-MILS! DESIGN DATABASE ASCII FILE 2.0");
    text.Line("*PCB*");
    text.Line("UNITS 0");
    text.Line("MAXIMUMLAYER 4");
    text.Line("*PART*       ITEMS");
    text.Line("*REMARK* REFNM PTYPENM X Y ORI GLUE MIRROR");
    int parts = 0;
    // The parts get 0.6 / 4 = 0.15 of the target, about 150,000 of a million lines. One line here
    // stands for ten pins, so a short part list already supplies many pins for the signals.
    while (!text.FullTo(kFirstSection / 4)) {
        ++parts;
        text.Line(fmt::format("U{} TYPE{} {} {} 0 U {}", parts, parts % 50, random() % 10000, random() % 8000,
                              parts % 3 == 0 ? 'M' : 'N'));
    }
    text.Line("*REMARK* *SIGNAL* SIGNAME SIGFLAG");
    text.Line("*REMARK* REFNM.PIN REFNM.PIN FLAGS");
    text.Line("*REMARK* XLOC YLOC LAYER SEGMENTWIDTH FLAGS");
    // At least one part must have been written by now, because pins is the divisor below. The
    // target has to be large enough that the head alone does not reach the share.
    const int pins = parts * kPinsPerPart;
    for (int pair = 0; !text.Full(); ++pair) {
        // Five pairs make a signal, so pair 7 belongs to NET1, which began at pair 5.
        if (pair % 5 == 0) text.Line(fmt::format("*SIGNAL* NET{} 0", pair / 5));
        // Pair 7 joins pins 14 and 15, U2.5 and U2.6. The remainder starts again at the first pin
        // when the pairs have used up all the parts.
        text.Line(fmt::format("{} {} 0", Pin(2 * pair % pins), Pin((2 * pair + 1) % pins)));
        // The first of the three lines is on layer 4 and the other two on layer 1, so a route
        // changes layer within the pair.
        for (int line = 0; line < 3; ++line)
            text.Line(fmt::format("{} {} {} 12 0", random() % 10000, random() % 8000, line == 0 ? 4 : 1));
    }
    text.Line("*END*");
}

void WriteProtel(InputText& text) {
    std::mt19937 random(108);
    text.Line("PCB FILE 4");
    int parts = 0;
    // A part takes 36 lines: five of head, three for each of ten pins, and the end. At 0.6 of a
    // million lines that gives about 16,700 parts.
    while (!text.FullTo(kFirstSection)) {
        ++parts;
        text.Line("COMP");
        text.Line(fmt::format("U{}", parts));
        text.Line(fmt::format("DIP{}", kPinsPerPart));
        text.Line(fmt::format("TYPE {}", parts % 50));
        text.Line(fmt::format(" {} {} 60 3 10 7", random() % 10000, random() % 8000));
        for (int pin = 1; pin <= kPinsPerPart; ++pin) {
            text.Line("CP");
            text.Line(fmt::format("{} {} 50 20 2 30 1 1", random() % 10000, random() % 8000));
            text.Line(std::to_string(pin));
        }
        text.Line("ENDCOMP");
    }
    // The nets may name only pins written above, so the range is taken from the parts actually
    // produced. It must not be zero, as it is a divisor below.
    const int pins = parts * kPinsPerPart;
    for (int net = 0; !text.Full(); ++net) {
        text.Line("NETDEF");
        text.Line(fmt::format("NET{}", net));
        text.Line("1");
        text.Line("(");
        for (int i = 0; i < 5; ++i) {
            // Pins are drawn with repetition: one pin can turn up in several nets, or twice in the
            // same one. The cast keeps the remainder unsigned, and so not negative.
            const int pin = static_cast<int>(random() % static_cast<unsigned>(pins));
            text.Line(fmt::format("U{}-{}", pin / kPinsPerPart + 1, pin % kPinsPerPart + 1));
        }
        text.Line(")");
    }
    text.Line("ENDPCB");
}

void WriteMentor(InputText& text) {
    std::mt19937 random(109);
    for (const char* line : {"BOARD BENCH", "UNITS MM", "NETS INFORMATION", "##########"}) text.Line(line);
    // A net takes six lines, its head and five pins, and a net once begun is completed even if the
    // share is reached inside it.
    for (int net = 0; !text.FullTo(kFirstSection); ++net) {
        text.Line(fmt::format("NET /NET{}", net));
        for (int i = 0; i < 5; ++i)
            text.Line(fmt::format("N_PIN U{}-{} {:.3f} {:.3f} PAD1 {} SIGNAL", random() % 20000 + 1, i + 1,
                                  (random() % 250000) / 1000.0, (random() % 200000) / 1000.0, random() % 4 + 1));
    }
    text.Line("##########");
    text.Line("COMPONENTS");
    // This section numbers its pins in sequence, ten to a part, until the whole target is reached.
    // Pins 0, 7, 14 and so on have NONE in place of a net name.
    for (int pin = 0; !text.Full(); ++pin)
        text.Line(fmt::format("C_PIN U{}-{} {:.3f} {:.3f} PAD1 {}", pin / kPinsPerPart + 1, pin % kPinsPerPart + 1,
                              (random() % 250000) / 1000.0, (random() % 200000) / 1000.0,
                              pin % 7 == 0 ? "NONE" : fmt::format("NET{}", random() % kNets)));
}

// File 0 lists pins and the other file lists parts. With the shares 1.0 and 0.1 set in CadFormats,
// a million pin lines make 100,000 parts of ten pins, and the part file has 100,000 lines, U1 to
// U100000, so the two files agree. Changing kPinsPerPart or a share breaks that match.
void WriteZuken(InputText& text, std::size_t index) {
    static const char* const kKinds[] = {"DIP", "SMD_C", "SMD_S"};
    // The two files have different seeds, so each comes out the same whether or not the other was
    // written.
    std::mt19937 random(index == 0 ? 110 : 111);
    for (int i = 0; !text.Full(); ++i) {
        if (index == 0) {
            text.Line(fmt::format("U{} {} {} {} {}", i / kPinsPerPart + 1, i % kPinsPerPart + 1, random() % 250000,
                                  random() % 200000, random() % 3));
        } else {
            text.Line(fmt::format("{} U{} {} TYPE{} V{}", i + 1, i + 1, kKinds[random() % 3], i % 97, i));
        }
    }
}

void WriteAllegro(InputText& text) {
    std::mt19937 random(112);
    text.Line("Component Pin Report");
    text.Line("");
    text.Line("REFDES  COMP_VALUE  PIN_NUMBER  PIN_X  PIN_Y  SYM_MIRROR");
    // The value column, 10K 1%, has a blank inside it, so the columns cannot be told apart by
    // single blanks; two blanks separate them.
    for (int i = 0; !text.Full(); ++i)
        text.Line(fmt::format("U{}  10K 1%  PIN[{}]  {:.4f}  {:.4f}  {}", i / kPinsPerPart + 1, i % kPinsPerPart + 1,
                              (random() % 25000) / 1e4, (random() % 20000) / 1e4, random() % 2 ? "YES" : "NO"));
}

void WriteFabmaster(InputText& text) {
    std::mt19937 random(113);
    text.Line("UNITS MILS");
    text.Line("Nail    X      Y      Type Grid  T/B  Net     Net Name   Virtual Pin/Via");
    for (int nail = 1; !text.Full(); ++nail) {
        const int net = static_cast<int>(random() % kNets) + 1;
        // Odd nets are written as a bare number and even nets with an N before it, so both
        // spellings occur: net 11 gives #11 and net 12 gives #N12. The name column has SIG and the
        // number in both cases.
        const std::string netText = net % 2 ? std::to_string(net) : fmt::format("N{}", net);
        // Every tenth nail is a via without a pin name. Nail 27 reads PIN U3.8.
        const std::string point = nail % 10 == 0 ? "VIA" : fmt::format("PIN {}", Pin(nail));
        text.Line(fmt::format("${:<6} {:<6} {:<6} 1    100   {}  #{:<6} SIG{:<6} N       {}", nail, random() % 25000,
                              random() % 20000, random() % 2 ? "(T)" : "(B)", netText, net, point));
    }
}

void WriteCadence(InputText& text) {
    static const char* const kLayers[] = {"TOP!TOP", "TOP!BOTTOM", "BOTTOM!BOTTOM"};
    std::mt19937 random(114);
    text.Line("J!BIG BOARD!INCH!");
    // Fields are divided by exclamation marks, and an empty one still keeps its place. About three
    // records in four leave the test point field empty, and the layer entry brings two fields of
    // its own, such as TOP and BOTTOM.
    for (int i = 0; !text.Full(); ++i)
        text.Line(fmt::format("S!NET{}!1!A!U{}!X!SOIC14!V{}!0!0!{}!{:.4f}!{:.4f}!0!0!{}!{}!", random() % kNets,
                              i / kPinsPerPart + 1, i % 97, i % kPinsPerPart + 1, (random() % 25000) / 1e4,
                              (random() % 20000) / 1e4, random() % 4 == 0 ? "TP BOT" : "", kLayers[random() % 3]));
}

}  // namespace

std::vector<Format> CadFormats() {
    std::vector<Format> formats = {
        OneFile("ipcd", "IPCD", "ipc", WriteIpcD356),   OneFile("pcad", "PCAD", "pdf", WritePcad),
        OneFile("pads", "PADS", "asc", WritePads),      OneFile("protel", "PROTEL", "pcb", WriteProtel),
        OneFile("mentor", "MENTOR", "neu", WriteMentor),
    };
    // Built by hand because this format has two files and its writer needs the index. Extensions
    // and shares go by position: tky is file 0 at the whole target, prt is file 1 at a tenth of
    // it.
    formats.push_back({"zuken", "ZUKEN", {"tky", "prt"}, WriteZuken, {1.0, 0.1}});
    formats.push_back(OneFile("allegro", "ALLEGRO", "rpt", WriteAllegro));
    formats.push_back(OneFile("fabmaster", "FABMASTER", "asc", WriteFabmaster));
    formats.push_back(OneFile("cadence", "CADENCE", "ict", WriteCadence));
    return formats;
}

}  // namespace ReaderInputs
