/*
 * Compares the nets of linked APS and parts points and builds the findings in memory. Run first
 * collects the points without a partner, then sorts the linked ones by channel and groups them
 * twice with the same routine: by APS net to find shorts, by parts net to find opens. The groups
 * then feed the counts, the two key-in lists and the report text. Input is only read, through a
 * reference, so its arrays must stay alive until Compare returns; the findings own their strings.
 */
#include "station/repair/NetComparison.h"

#include "platform/system/text/Format.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <tuple>
#include <utility>

namespace NetComparison {
namespace {

using POINT_DATA = TForm2::POINT_DATA;

constexpr int NetsInHeader = 5;          // a group's header names its first five nets
constexpr int ChannelsPerLine = 10;      // of the unlinked APS points
constexpr double MillimetresPerMil = 0.0254;
constexpr const char* EndOfList = ">>>  End of list  <<<";

// A fixed text field, read no further than its size.
template <std::size_t N>
std::string_view Text(const char (&field)[N]) {
    // A field filled to its last character has no terminating zero, so strnlen stops at N. The
    // view points into the record and must not outlive it.
    return {field, strnlen(field, N)};
}

// The "===" placeholder of an unnamed pin counts as no text.
template <std::size_t N>
bool Present(const char (&field)[N]) {
    // The placeholder counts wherever it stands in the text, not just when it is the whole field.
    const std::string_view text = Text(field);
    return !text.empty() && text.find("===") == std::string_view::npos;
}

std::string Number(long long n) { return std::to_string(n); }

class Comparison {
public:
    explicit Comparison(const Input& input) : in_(input) {}

    // Good for one call per object: the member lists are appended to, and the findings are moved
    // out at the end. CountUnlinked has to run before MakeReport, which prints the lists it
    // gathers.
    Findings Run() {
        CountUnlinked();
        const std::vector<int> byChannel = ComparablePoints();
        // The two calls differ only in which net is the owner. An APS net that meets parts nets 4
        // and 9 is one shorted group; a parts net that meets APS nets 2 and 5 is one opened group.
        const auto shorted = Groups(byChannel, [this](int a) { return ApsNet(a); }, [this](int a) { return PartsNet(a); });
        const auto opened = Groups(byChannel, [this](int a) { return PartsNet(a); }, [this](int a) { return ApsNet(a); });
        // Entries count the distinct member nets over all groups, so groups of two and three nets
        // give 5 entries in 2 groups.
        for (const auto& g : shorted) out_.ShortedEntries += static_cast<int>(g.size());
        for (const auto& g : opened) out_.OpenedEntries += static_cast<int>(g.size());
        out_.ShortedGroups = static_cast<int>(shorted.size());
        out_.OpenedGroups = static_cast<int>(opened.size());
        MakeLists(shorted, opened);
        MakeReport(shorted, opened);
        // A member is not moved implicitly on return; without std::move all the lists would be
        // copied.
        return std::move(out_);
    }

private:
    using Group = std::vector<int>;   // APS point indexes, in walk order

    int ApsNet(int a) const { return in_.ApsPoints[a].Net; }
    int PartsNet(int a) const { return in_.ApsLinks[a].Net; }
    int Channel(int a) const { return in_.ApsPoints[a].Chnb; }
    // Valid only for points that passed ComparablePoints, which checks the link's index against
    // PartsCount.
    const POINT_DATA& PartOf(int a) const { return in_.PartsPoints[in_.ApsLinks[a].Index]; }

    void CountUnlinked() {
        for (int a = 0; a < in_.ApsCount; ++a)
            if (in_.ApsLinks[a].Count == 0) unlinkedAps_.push_back(a);
        for (int p = 0; p < in_.PartsCount; ++p)
            if (in_.PartsLinks[p].Count == 0) unlinkedParts_.push_back(p);
        out_.UnlinkedAps = static_cast<int>(unlinkedAps_.size());
        out_.UnlinkedParts = static_cast<int>(unlinkedParts_.size());
    }

    // Linked APS points where both nets are known, by channel, then index.
    std::vector<int> ComparablePoints() const {
        std::vector<std::pair<int, int>> keyed;   // channel, index: unique, so a plain sort is stable
        for (int a = 0; a < in_.ApsCount; ++a) {
            const TForm2::POINT_LINK_DATA& link = in_.ApsLinks[a];
            // The index is tested as well as the count, because PartOf later uses it unchecked.
            if (link.Count <= 0 || link.Index < 0 || link.Index >= in_.PartsCount) continue;
            // Net 0 is a known net; only negative ones are left out. A linked point dropped here
            // is not listed as unlinked either.
            if (ApsNet(a) >= 0 && PartsNet(a) >= 0) keyed.emplace_back(Channel(a), a);
        }
        std::sort(keyed.begin(), keyed.end());
        std::vector<int> points;
        points.reserve(keyed.size());
        for (const auto& k : keyed) points.push_back(k.second);
        return points;
    }

    // For every owner net meeting two or more member nets, the first point of
    // each member net: Shorted with owner = APS net, Opened with owner = parts net.
    template <typename OwnerNet, typename MemberNet>
    std::vector<Group> Groups(const std::vector<int>& byChannel, OwnerNet owner, MemberNet member) const {
        // The rank in channel order breaks ties, as a stable ordering would.
        struct Keyed {
            // Rank is the position in byChannel. Sorting by it last puts the point with the lowest
            // channel first within each member net.
            int Owner, Member, Rank, Point;
            bool operator<(const Keyed& o) const {
                return std::tie(Owner, Member, Rank) < std::tie(o.Owner, o.Member, o.Rank);
            }
        };
        std::vector<Keyed> points;
        points.reserve(byChannel.size());
        for (std::size_t r = 0; r < byChannel.size(); ++r)
            points.push_back({owner(byChannel[r]), member(byChannel[r]), static_cast<int>(r), byChannel[r]});
        std::sort(points.begin(), points.end());
        std::vector<Group> groups;
        // Each pass handles one run of equal owners, from i up to but not including j, and then
        // jumps to j.
        for (std::size_t i = 0; i < points.size();) {
            std::size_t j = i + 1;
            while (j < points.size() && points[j].Owner == points[i].Owner) ++j;
            // The run is sorted by member, so its first and last members differ exactly when it
            // holds more than one net.
            if (points[j - 1].Member != points[i].Member) {   // two or more member nets
                Group group;
                // Keeps a point where the member changes: members 4, 4, 9 give the points at the
                // first and third place. Groups therefore hold at least two points, ordered by
                // member net and not by channel.
                for (std::size_t k = i; k < j; ++k)
                    if (k == i || points[k].Member != points[k - 1].Member) group.push_back(points[k].Point);
                groups.push_back(std::move(group));
            }
            i = j;
        }
        return groups;
    }

    template <typename Net>
    static std::string NetNames(const Group& group, Net net) {
        std::string names;
        for (std::size_t i = 0; i < group.size() && i < NetsInHeader; ++i)
            names += (i ? "," : "") + Number(net(group[i]));
        // Exactly five nets are named in full; a sixth adds the dots.
        if (group.size() > NetsInHeader) names += ",...";
        return names;
    }

    std::string PartsDetail(int a) const {
        const POINT_DATA& part = PartOf(a);
        std::string line = "Parts Net#" + Number(PartsNet(a));
        if (Present(part.Contents)) line += " ( Component = " + std::string(Text(part.Contents)) + " )";
        line += " :";
        // The Parts ID is printed even when it is missing, as an empty pair of quotes, while the
        // component is simply left out.
        line += Present(part.PartsId) ? " Parts ID = " + std::string(Text(part.PartsId)) : " Parts ID = \"\"";
        return line + " ; Aps Chnb = " + Number(Channel(a));
    }

    std::vector<std::string> ShortedLines(const std::vector<Group>& groups) const {
        std::vector<std::string> lines;
        for (const Group& g : groups) {
            // A blank line separates groups, so none stands before the first.
            if (!lines.empty()) lines.emplace_back();
            // All points of a shorted group share the APS net, so the first one stands for it. The
            // channel shown is that of the first point only.
            lines.push_back("Parts Net#" + NetNames(g, [this](int a) { return PartsNet(a); }) + " Shorted Aps Net#" +
                            Number(ApsNet(g.front())) + " ( Chnb = " + Number(Channel(g.front())) + " )");
            for (std::size_t i = 0; i < g.size(); ++i)
                lines.push_back("  " + Number(static_cast<long long>(i) + 1) + ". " + PartsDetail(g[i]));
        }
        return lines;
    }

    std::vector<std::string> OpenedLines(const std::vector<Group>& groups) const {
        std::vector<std::string> lines;
        for (const Group& g : groups) {
            if (!lines.empty()) lines.emplace_back();
            lines.push_back("Parts Net#" + Number(PartsNet(g.front())) + " Opened Aps Net#" +
                            NetNames(g, [this](int a) { return ApsNet(a); }));
            // The group shares one parts net, so a single detail line, taken from its first point,
            // describes that side. The numbered lines below give the APS nets it is split into.
            lines.push_back("  " + PartsDetail(g.front()));
            for (std::size_t i = 0; i < g.size(); ++i)
                lines.push_back("  " + Number(static_cast<long long>(i) + 1) + ". Aps Net#" + Number(ApsNet(g[i])) +
                                ": Chnb = " + Number(Channel(g[i])));
        }
        return lines;
    }

    void MakeLists(const std::vector<Group>& shorted, const std::vector<Group>& opened) {
        for (const Group& g : shorted) {
            // Only the first two nets of a short go into the channel list. Index 1 is safe because
            // Groups never returns a group of fewer than two points.
            out_.ChannelList.push_back(Number(Channel(g[0])) + "+" + Number(Channel(g[1])));
            const POINT_DATA* earlier = nullptr;
            for (const int a : g) {
                const POINT_DATA& part = PartOf(a);
                if (!Present(part.PartsId)) continue;
                // Pairs each named part with the previous named one, skipping unnamed points
                // between them: A, unnamed, C gives A+C. A group with fewer than two named points
                // adds nothing.
                if (earlier)
                    out_.PartsList.push_back(std::string(Text(earlier->PartsId)) + "+" + std::string(Text(part.PartsId)));
                earlier = &part;
            }
        }
        for (const Group& g : opened) {
            // An open is listed as a chain of neighbours: channels 3, 8 and 12 give 3+8 and 8+12.
            for (std::size_t i = 1; i < g.size(); ++i)
                out_.ChannelList.push_back(Number(Channel(g[i - 1])) + "+" + Number(Channel(g[i])));
            // A single Parts ID suffices here, again from the first point of the group; an unnamed
            // one is skipped.
            if (Present(PartOf(g.front()).PartsId)) out_.PartsList.emplace_back(Text(PartOf(g.front()).PartsId));
        }
    }

    // Takes the lines by value so that their strings can be moved into the report.
    void Section(const char* title, std::vector<std::string> lines) {
        auto& report = out_.Report;
        report.emplace_back();
        report.emplace_back(title);
        report.insert(report.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
        report.emplace_back();
        report.emplace_back();
    }

    std::string UnlinkedPartLine(const POINT_DATA& p) const {
        // Coordinates are held in mils and converted only for printing: an X of 1000 reads X25.40
        // in millimetres and X1000.0 otherwise.
        AnsiString line = in_.Millimetres ? Platform::Format("No. %d; X%.2f ,Y%.2f", p.Chnb, p.X * MillimetresPerMil,
                                                             p.Y * MillimetresPerMil)
                                          : Platform::Format("No. %d; X%.1f ,Y%.1f", p.Chnb, double{p.X}, double{p.Y});
        if (Present(p.PartsId)) line += Platform::Format("; %s", Text(p.PartsId));
        if (Present(p.Contents)) line += Platform::Format("; %s", Text(p.Contents));
        return std::string(line.c_str());
    }

    // Each part is written only when it has something to show, so a run without findings leaves
    // the report empty.
    void MakeReport(const std::vector<Group>& shorted, const std::vector<Group>& opened) {
        auto& report = out_.Report;
        if (!shorted.empty()) Section("=== The Following Parts Net And Aps Net is Shorted ===", ShortedLines(shorted));
        if (!opened.empty()) Section("=== The Following Parts Net And Aps Net is Opened ===", OpenedLines(opened));
        if (!unlinkedAps_.empty()) {
            report.emplace_back("Warning ==> The Following  [ APS Data ] Not Compared :");
            // Steps by whole lines: 23 unlinked points give lines of 10, 10 and 3 channels, in
            // array order.
            for (std::size_t i = 0; i < unlinkedAps_.size(); i += ChannelsPerLine) {
                std::string line = "Ch# ";
                for (std::size_t j = i; j < unlinkedAps_.size() && j < i + ChannelsPerLine; ++j)
                    line += (j > i ? ", " : "") + Number(Channel(unlinkedAps_[j]));
                report.push_back(std::move(line));
            }
            report.emplace_back(EndOfList);
        }
        if (!unlinkedParts_.empty()) {
            report.emplace_back();
            report.emplace_back("Warning ==> The Following  [ Parts Data  ] Not Compared :");
            report.emplace_back(in_.Millimetres ? "Unit := MM" : "Unit := mills");
            for (const int p : unlinkedParts_) report.push_back(UnlinkedPartLine(in_.PartsPoints[p]));
            report.emplace_back(EndOfList);
        }
    }

    const Input& in_;
    Findings out_;
    std::vector<int> unlinkedAps_;
    std::vector<int> unlinkedParts_;
};

}  // namespace

Findings Compare(const Input& input) {
    // An empty set or a missing array gives findings with zero counts and no lines, so the class
    // never has to test its pointers.
    if (input.ApsCount <= 0 || input.PartsCount <= 0 || !input.ApsPoints || !input.PartsPoints || !input.ApsLinks ||
        !input.PartsLinks)
        return {};
    return Comparison(input).Run();
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    // The 2 is for the CR LF after each line, the last one included: "a" and "b" need 6
    // characters. Reserving the exact size avoids regrowing the text.
    for (const auto& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) text.append(line).append("\r\n");
    return text;
}

}  // namespace NetComparison
