#include "machining/threewire.h"

#include "common/entrytext.h"
#include "common/numberformat.h"
#include "machining/drills.h"

#include <cmath>
#include <initializer_list>

namespace qm {

namespace {

constexpr const char* kCountPattern = kRatePattern;
constexpr const char* kFinePattern = " ##,##0.00000 ";

// The 60 degree form: thread height, depths, crest flats and the best wire, as
// fractions of the pitch.
constexpr double kSharpHeight = 0.86603;
constexpr double kExternalDepth = 0.61343;
constexpr double kInternalDepth = 0.54127;
constexpr double kBestWire = 0.57735;

// The 55 degree Whitworth form.
constexpr double kWhitworthDepth = 0.6403274;
constexpr double kWhitworthCrestRadius = 0.1373292;
constexpr double kWhitworthBestWire = 0.56368;
constexpr double kWhitworthWireRise = 0.9605;
constexpr double kWhitworthWireFactor = 3.1657;

// Reading a field the way the calculation has always read it: single precision.
double singleOf(std::string_view text) {
    return static_cast<float>(fieldNumber(text));
}

bool positive(double value) {
    return std::isfinite(value) && value > 0;
}

// Collects the computed fields; every one stays empty when there is no thread.
class FieldWriter {
public:
    explicit FieldWriter(ThreadBasics& basics) : basics_(basics) {}
    void put(int field, double value) {
        basics_.fields.emplace_back(field,
                                    basics_.valid ? applyPattern(value, kLengthPattern) : "");
    }
    void put(int field, const std::string& text) {
        basics_.fields.emplace_back(field, basics_.valid ? text : "");
    }

private:
    ThreadBasics& basics_;
};

void calcSixtyOrWhitworth(ThreadBasics& r, ThreadFamily family, double d, double n) {
    const bool whitworth = family == ThreadFamily::BritishStandard;
    const double p = family == ThreadFamily::Metric ? n : 1 / n;
    double pitchDiameter = 0, externalDepth = 0, internalDepth = 0;
    double externalCrest = 0, internalCrest = 0, wire = 0;
    if (whitworth) {
        pitchDiameter = d - kWhitworthDepth * p;
        externalDepth = internalDepth = kWhitworthDepth * p;
        externalCrest = internalCrest = kWhitworthCrestRadius * p;
        wire = kWhitworthBestWire * p;
    } else {
        pitchDiameter = d - 3 * (kSharpHeight * p) / 4;
        externalDepth = kExternalDepth * p;
        internalDepth = kInternalDepth * p;
        externalCrest = 0.125 * p;
        internalCrest = 0.25 * p;
        wire = kBestWire * p;
    }
    if (r.valid) {
        r.pitch = p;
        r.pitchDiameter = pitchDiameter;
    }
    FieldWriter out(r);
    out.put(kWireField, wire);
    out.put(3, d);
    out.put(8, d);
    out.put(4, pitchDiameter);
    out.put(9, pitchDiameter);
    out.put(5, d - 2 * externalDepth);
    out.put(10, d - 2 * internalDepth);
    out.put(6, externalDepth);
    out.put(11, internalDepth);
    out.put(7, externalCrest);
    out.put(12, internalCrest);
    out.put(kMaxOverWireField, overWireText(family, pitchDiameter, p, wire));
    r.captions = {{4, "Pitch Dia:"},
                  {5, "Minor Dia:"},
                  {6, "Thread Depth:"},
                  {7, whitworth ? "Radius at Crest:" : "Flat at Crest:"}};
    r.hiddenRows = {9, 10, 11, 12, kMinOverWireField};
    r.wireNext = true;
}

// General-purpose Acme, class 2G limits.
void calcAcme(ThreadBasics& r, double d, double n) {
    const double p = 1 / n;
    const double clearance = n >= 10 ? 0.01 : 0.02;
    const double pitchTolerance = 0.006 * std::sqrt(d) + 0.03 * std::sqrt(p);
    const double maxPitch = d - 0.5 * p - 0.008 * std::sqrt(d);
    const double maxMinor = d - p - clearance;
    const double minPitchInternal = d - 0.5 * p;
    if (r.valid) {
        r.pitch = p;
        r.pitchDiameter = minPitchInternal;
    }
    FieldWriter out(r);
    out.put(3, d);
    out.put(4, d - 0.05 * p);
    out.put(5, maxPitch);
    out.put(6, maxPitch - pitchTolerance);
    out.put(7, maxMinor);
    out.put(21, maxMinor - 1.5 * 0.006 * std::sqrt(d));
    out.put(15, 0.5 * p);
    out.put(19, 0.3707 * p);
    out.put(17, 0.3707 * p - 0.259 * clearance);
    out.put(8, d + clearance);
    out.put(10, minPitchInternal + pitchTolerance);
    out.put(11, minPitchInternal);
    out.put(22, d - p);
    out.put(12, d - p + 0.05 * p);
    out.put(16, 0.5 * p);
    r.hiddenRows = {kWireField, kMaxOverWireField, kMinOverWireField};
}

} // namespace

const std::vector<std::string>& threadFamilyNames() {
    static const std::vector<std::string> names = {"Select Type", "Unified", "Metric",
                                                   "British Standard", "Acme"};
    return names;
}

const std::vector<ThreadRow>& threadRows() {
    static const std::vector<ThreadRow> rows = {
        {0, 0, -1}, {1, 1, -1}, {2, 2, -1}, {13, 13, -1}, {14, 14, -1}, {3, 3, 8},    {4, 4, 9},
        {5, 5, 10}, {6, 6, 11}, {7, 7, 12}, {12, 21, 22}, {9, 15, 16},  {10, 17, 18}, {11, 19, 20},
    };
    return rows;
}

const std::array<std::string, kThreadCaptionCount>& designCaptions() {
    static const std::array<std::string, kThreadCaptionCount> captions = {
        " Basic Dia :",    "T P I :",          "Wire Dia :",       " Maximum Dia :",
        " Minimum Dia :",  " Max Pitch Dia :", " Min Pitch Dia :", " Max Minor Dia :",
        " Thread Size :",  "Depth :",          "Root Width :",     "Crest Width :",
        "Min Minor Dia :", "Max Over Wire :",  "Min Over Wire :",
    };
    return captions;
}

const CaptionTexts& limitCaptions() {
    static const CaptionTexts captions = {
        {3, "Maximum Dia :"},   {4, "Minimum Dia :"},   {5, "Max Pitch Dia :"},
        {6, "Min Pitch Dia :"}, {7, "Max Minor Dia :"}, {12, "Min Minor Dia :"},
    };
    return captions;
}

std::string leftThreadField(int index, std::string_view text) {
    if (text == kNoLimit)
        return std::string(text);
    const bool length = index == kDiameterField || index == kWireField;
    return leftFieldText(text, true, length ? kLengthPattern : "");
}

ThreadBasics calcThread(ThreadFamily family, std::string_view diameterText,
                        std::string_view countText) {
    ThreadBasics r;
    if (family == ThreadFamily::None)
        return r;
    const double d = singleOf(diameterText);
    const double n = singleOf(countText);
    r.valid = positive(d) && positive(n);
    if (family == ThreadFamily::Acme)
        calcAcme(r, d, n);
    else
        calcSixtyOrWhitworth(r, family, d, n);
    return r;
}

std::string overWireText(ThreadFamily family, double pitchDiameter, double pitch, double wire) {
    if (!positive(pitchDiameter) || !positive(pitch) || !positive(wire))
        return "";
    double measurement = 0;
    switch (family) {
    case ThreadFamily::Unified:
    case ThreadFamily::Metric:
        measurement = pitchDiameter - kSharpHeight * pitch + 3 * wire;
        break;
    case ThreadFamily::BritishStandard:
        measurement = pitchDiameter - kWhitworthWireRise * pitch + kWhitworthWireFactor * wire;
        break;
    default:
        return "";
    }
    return applyPattern(measurement, kLengthPattern);
}

FieldTexts recordFieldTexts(const Record& record) {
    // Record field k goes to Text1(kTarget[k]).
    static constexpr int kTarget[kThreadRecordFields] = {-1, 0, 1,  3,  4,  5, 6,
                                                         7,  9, 11, 10, 22, 12};
    FieldTexts texts;
    for (int k = 1; k < kThreadRecordFields; ++k) {
        const std::string field = k < static_cast<int>(record.size()) ? record[k] : "";
        const char* pattern = kTarget[k] == kCountField ? kCountPattern : kLengthPattern;
        texts.emplace_back(kTarget[k], applyPattern(std::string_view(field), pattern));
    }
    return texts;
}

double pitchOfCount(std::string_view countText) {
    const double n = fieldNumber(countText);
    return positive(n) && positive(1 / n) ? 1 / n : 0;
}

FieldTexts countFieldTexts(std::string_view countText) {
    const double p = pitchOfCount(countText);
    auto shown = [p](double factor, const char* pattern = kLengthPattern) {
        return p > 0 ? applyPattern(factor * p, pattern) : std::string();
    };
    const std::string flat = shown(0.125);
    return {{15, shown(kExternalDepth)},
            {16, shown(kInternalDepth)},
            {17, flat},
            {18, flat},
            {19, flat},
            {20, shown(0.25)},
            {kWireField, shown(kBestWire, kFinePattern)}};
}

FieldTexts tableOverWireTexts(const ThreadFields& fields) {
    const double p = pitchOfCount(fields[kCountField]);
    const double wire = fieldNumber(fields[kWireField]);
    auto over = [&](int pitchField) {
        return overWireText(ThreadFamily::Unified, fieldNumber(fields[pitchField]), p, wire);
    };
    return {{kMaxOverWireField, over(kMaxPitchField)}, {kMinOverWireField, over(kMinPitchField)}};
}

std::string pitchLabelText(ThreadFamily family, std::string_view countText) {
    const double value = fieldNumber(countText);
    if (!positive(value))
        return "";
    const bool metric = family == ThreadFamily::Metric;
    const double converted = metric ? 1 / (value / 25.4) : 1 / value;
    if (!positive(converted))
        return "";
    return applyPattern(converted, kFinePattern) + (metric ? " TPI " : " pitch ");
}

int findThreadSize(const std::vector<Record>& records, std::string_view entry) {
    const std::string wanted = upperCased(entry);
    int found = -1;
    for (size_t i = 0; i < records.size(); ++i)
        if (!records[i].empty() && records[i][0] == wanted)
            found = static_cast<int>(i);
    return found;
}

namespace {

void externalInternalHeading(Report& report) {
    report.font(12, false, true);
    report.endLine();
    report.at(30, "External Thread").at(52, "Internal Thread").endLine();
    report.font(12, false, false);
    report.endLine();
}

// A line of the report: its label and the fields printed under External and
// Internal (-1: none).
struct ReportLine {
    const char* label;
    int external;
    int internal;
};

void printLines(Report& report, const ThreadFields& f, std::initializer_list<ReportLine> lines) {
    for (const ReportLine& line : lines) {
        report.at(10, line.label).at(35, f[line.external]);
        if (line.internal >= 0)
            report.at(56, f[line.internal]);
        report.endLine();
    }
}

void tableLines(Report& report, const ThreadReportInput& in) {
    const ThreadFields& f = in.fields;
    const std::string pitch = in.pitch > 0 ? applyPattern(in.pitch, kLengthPattern) : "";
    report.at(10, "Thread Size....").at(38, in.size).endLine();
    report.at(10, "Basic Diameter...").at(38, f[kDiameterField]);
    report.at(58, "Threads per Inch...").add(f[kCountField]).endLine();
    report.at(58, "Pitch ... " + pitch).endLine();
    externalInternalHeading(report);
    printLines(report, f,
               {{"Max Diameter...", 3, 8},
                {"Min Diameter...", 4, 9},
                {"Max Pitch Dia...", 5, 10},
                {"Min Pitch Dia...", 6, 11},
                {"Max Minor Dia...", 7, 12},
                {"Min Minor Dia...", 21, 22},
                {"Thread Depth...", 15, 16}});
    report.endLine();
    printLines(report, f,
               {{"Wire Diameter...", kWireField, -1},
                {"Max Size Over Wires...", kMaxOverWireField, -1},
                {"Min Size Over Wires...", kMinOverWireField, -1}});
}

void basicLines(Report& report, const ThreadReportInput& in) {
    const ThreadFields& f = in.fields;
    report.row(10, "Basic Diameter  ..... ", 35, f[kDiameterField]);
    if (in.metric) {
        report.row(10, "Pitch  .....", 35, f[kCountField]);
    } else {
        const std::string pitch = in.pitch > 0 ? applyPattern(in.pitch, kFinePattern) : "";
        report.at(10, "Threads per Inch  .....").at(35, f[kCountField]);
        report.at(55, "Pitch ... " + pitch).endLine();
    }
    report.endLine();
    externalInternalHeading(report);
    printLines(report, f,
               {{"Pitch Dia.....", 4, 9}, {"Minor.....", 5, 10}, {"Thread Depth.....", 6, 11}});
    report.endLine();
    printLines(
        report, f,
        {{"Wire Dia ...", kWireField, -1}, {"Dimension Over Wires ...", kMaxOverWireField, -1}});
}

} // namespace

Report threadReport(const ThreadReportInput& input) {
    Report report;
    report.title(40, " Solutions For Threads ", 3);
    report.at(10, "Thread Form ..... ").at(38, input.family);
    report.at(58, "Thread Angle ...").add(input.angle + " deg").endLine();
    if (input.table)
        tableLines(report, input);
    else
        basicLines(report, input);
    return report.finish();
}

const ThreadProfile& sixtyDegreeProfile() {
    static const ThreadProfile profile = {{{0.4375, 0.4546},
                                           {0.5, 0.4546},
                                           {0.6771, 0.7613},
                                           {0.7396, 0.7613},
                                           {0.9164, 0.4546},
                                           {0.9792, 0.4546},
                                           {1.1563, 0.7613},
                                           {1.2188, 0.7613},
                                           {1.3959, 0.4546},
                                           {1.4584, 0.4546},
                                           {1.6355, 0.7613},
                                           {1.698, 0.7613},
                                           {1.8751, 0.4546},
                                           {1.9376, 0.4546},
                                           {2.1147, 0.7613}},
                                          "60 deg Unified Form"};
    return profile;
}

const ThreadProfile& acmeProfile() {
    static const ThreadProfile profile = {{{0.3064, 0.827},
                                           {0.4917, 0.827},
                                           {0.5564, 0.577},
                                           {0.7417, 0.577},
                                           {0.8064, 0.827},
                                           {0.9917, 0.827},
                                           {1.0564, 0.577},
                                           {1.2417, 0.577},
                                           {1.3064, 0.827},
                                           {1.4917, 0.827},
                                           {1.5564, 0.577},
                                           {1.7417, 0.577},
                                           {1.8064, 0.827},
                                           {1.9917, 0.827},
                                           {2.0564, 0.577},
                                           {2.2417, 0.577}},
                                          "29 deg Acme Form"};
    return profile;
}

namespace {

constexpr const char* kThreadList = "cbothread";
constexpr const char* kSizeList = "Combo1";
constexpr const char* kSearchFrame = "FrmSearch";
constexpr const char* kPrint = "cmdprint";

std::string fieldName(int index) {
    return "Text1(" + std::to_string(index) + ")";
}

std::string captionName(int index) {
    return "Label1(" + std::to_string(index) + ")";
}

Reply fieldTexts(const FieldTexts& texts) {
    Reply reply;
    for (const auto& [index, text] : texts)
        reply.text(fieldName(index), text);
    return reply;
}

Reply captionTexts(const CaptionTexts& captions) {
    Reply reply;
    for (const auto& [index, text] : captions)
        reply.text(captionName(index), text);
    return reply;
}

Reply showAllCaptions() {
    Reply reply;
    for (const ThreadRow& row : threadRows())
        reply.show(captionName(row.caption));
    return reply;
}

} // namespace

Reply ThreeWireCalculator::listEntered() {
    listByActivation_ = activating_;
    return Reply().embolden("lblthread");
}

Reply ThreeWireCalculator::listLeft(ThreadFamily family) {
    Reply reply = Reply().embolden("lblthread", false);
    // Only the activation put the focus in the list and the choice stands: the window
    // keeps what it shows.
    if (std::exchange(listByActivation_, false))
        return reply;
    basicMode_ = false;
    reply.then(clearFields());
    if (family == ThreadFamily::Unified)
        return reply.then(chooseUnified());
    if (family != ThreadFamily::None)
        return reply.then(chooseComputedFamily(family));
    return reply.focusAsUser(fieldName(kDiameterField));
}

Reply ThreeWireCalculator::showSizeList(bool on) {
    sizeListShowing_ = on;
    return Reply().show(kSizeList, on);
}

// Every field is emptied, so nothing of an earlier thread is left under new captions.
Reply ThreeWireCalculator::clearFields() {
    Reply reply;
    reply.enable(kPrint, false);
    for (int i = 0; i < kThreadFieldCount; ++i)
        reply.text(fieldName(i), "");
    if (!calcEnabled_)
        reply.then(showAllCaptions()).then(captionTexts(limitCaptions()));
    for (int i = 0; i < kThreadFieldCount; ++i)
        reply.show(fieldName(i));
    reply.then(showSizeList(false)).list(kSizeList, {});
    reply.show("lblPitch", false).show(kSearchFrame, false);
    searchShowing_ = false;
    basics_ = {};
    return reply;
}

Reply ThreeWireCalculator::chooseUnified() {
    calcEnabled_ = true;
    needsTable_ = true;
    profile_ = &sixtyDegreeProfile();
    angle_ = "60";
    return Reply()
        .show("cmdcalc")
        .enable("cmdcalc")
        .then(showAllCaptions())
        .then(captionTexts(limitCaptions()))
        .text(captionName(kCountField), designCaptions()[kCountField])
        .text("Label3", angle_)
        .text(fieldName(8), kNoLimit)
        .text(fieldName(21), kNoLimit);
}

Reply ThreeWireCalculator::takeTable(std::vector<Record> records) {
    records_ = std::move(records);
    needsTable_ = false;
    std::vector<std::string> sizes;
    sizes.reserve(records_.size());
    for (const Record& record : records_)
        sizes.push_back(record.empty() ? std::string() : record[0]);
    Reply reply = showSizeList(true);
    return reply.list(kSizeList, std::move(sizes)).choose(kSizeList, records_.empty() ? -1 : 0);
}

Reply ThreeWireCalculator::tableShown() const {
    return Reply().show(captionName(8)).show("cmdsearch").enable(kPrint).focusAsUser(kSizeList);
}

Reply ThreeWireCalculator::chooseComputedFamily(ThreadFamily family) {
    basicMode_ = true;
    Reply reply = showSizeList(false);
    reply.show(captionName(8), false).show("cmdsearch", false).show("cmdcalc", false);
    reply.then(showAllCaptions());
    if (family == ThreadFamily::Acme) {
        for (int i = 0; i < kThreadCaptionCount; ++i)
            reply.text(captionName(i), designCaptions()[static_cast<std::size_t>(i)]);
        profile_ = &acmeProfile();
        angle_ = "29";
    } else {
        const bool metric = family == ThreadFamily::Metric;
        reply.text(captionName(kCountField),
                   metric ? std::string("Pitch :") : designCaptions()[kCountField]);
        profile_ = &sixtyDegreeProfile();
        angle_ = metric ? "60" : "55";
    }
    return reply.text("Label3", angle_).focusAsUser(fieldName(kDiameterField));
}

Reply ThreeWireCalculator::fieldLeft(ThreadFamily family, int index, const ThreadFields& texts) {
    // The window's own focus moves reach fields the user never left.
    if (arranging_)
        return {};
    ThreadFields now = texts;
    const std::size_t at = static_cast<std::size_t>(index);
    now[at] = leftThreadField(index, texts[at]);
    Reply reply = Reply().text(fieldName(index), now[at]);
    // From the table the thread count only changes the values that follow from it.
    if (index == kCountField && basicMode_)
        return reply.then(calc(family, now));
    if (index == kWireField)
        return reply.then(wireStep(family, now));
    return reply;
}

Reply ThreeWireCalculator::calc(ThreadFamily family, const ThreadFields& texts) {
    if (family == ThreadFamily::None)
        return {};
    basics_ = calcThread(family, texts[kDiameterField], texts[kCountField]);
    Reply reply = fieldTexts(basics_.fields).then(captionTexts(basics_.captions));
    for (const int row : basics_.hiddenRows) {
        reply.show(captionName(row), false);
        for (const ThreadRow& r : threadRows())
            if (r.caption == row)
                for (const int index : {r.external, r.internal})
                    if (index >= 0)
                        reply.show(fieldName(index), false);
    }
    // The Acme limits do not fit the report's rows.
    if (basics_.valid && family != ThreadFamily::Acme)
        reply.enable(kPrint);
    if (basics_.wireNext)
        reply.focusAsUser(fieldName(kWireField));
    return reply;
}

Reply ThreeWireCalculator::wireStep(ThreadFamily family, const ThreadFields& texts) const {
    if (family == ThreadFamily::Unified && !basicMode_)
        return overWires(texts);
    if (family == ThreadFamily::Unified || family == ThreadFamily::Metric ||
        family == ThreadFamily::BritishStandard)
        return Reply().text(fieldName(kMaxOverWireField),
                            overWireText(family, basics_.pitchDiameter, basics_.pitch,
                                         fieldNumber(texts[kWireField])));
    return {};
}

bool ThreeWireCalculator::canChooseSize(int index) const {
    return sizeListShowing_ && index >= 0 && index < static_cast<int>(records_.size());
}

Reply ThreeWireCalculator::chooseSize(int index) const {
    if (!canChooseSize(index))
        return {};
    return fieldTexts(recordFieldTexts(records_[static_cast<std::size_t>(index)]));
}

Reply ThreeWireCalculator::overWires(const ThreadFields& texts) const {
    return fieldTexts(tableOverWireTexts(texts));
}

Reply ThreeWireCalculator::countChanged(ThreadFamily family, std::string_view count) const {
    Reply reply = Reply().text("lblPitch", pitchLabelText(family, count)).show("lblPitch");
    if (sizeListShowing_)
        reply.then(fieldTexts(countFieldTexts(count)));
    return reply;
}

Reply ThreeWireCalculator::calculateBasic(ThreadFamily family) {
    Reply reply = clearFields();
    if (family != ThreadFamily::Unified)
        return reply.choose(kThreadList, 0).focusAsUser(kThreadList);
    basicMode_ = true;
    reply.then(showSizeList(false)).show(captionName(8), false).show("cmdsearch", false);
    return reply.focusAsUser(fieldName(kDiameterField));
}

Reply ThreeWireCalculator::toggleSearch() {
    if (searchShowing_)
        return closeSearch();
    searchShowing_ = true;
    return Reply().show(kSearchFrame).text("txtSearch", "").focusAsUser("txtSearch");
}

Reply ThreeWireCalculator::search(std::string_view entry) {
    const std::string size = upperCased(entry);
    found_ = findThreadSize(records_, size);
    return Reply().text("txtSearch", size);
}

Reply ThreeWireCalculator::searchDone() const {
    return Reply().focusAsUser(fieldName(kWireField));
}

Reply ThreeWireCalculator::closeSearch() {
    searchShowing_ = false;
    return Reply().show(kSearchFrame, false);
}

Reply ThreeWireCalculator::clear() {
    return clearFields().focusAsUser(fieldName(kDiameterField));
}

Report ThreeWireCalculator::report(ThreadFamily family, std::string_view size,
                                   const ThreadFields& texts) const {
    ThreadReportInput input;
    input.family = threadFamilyNames()[static_cast<std::size_t>(family)];
    input.angle = angle_;
    input.table = sizeListShowing_;
    input.metric = family == ThreadFamily::Metric;
    input.size = std::string(size);
    input.fields = texts;
    input.pitch = sizeListShowing_ ? pitchOfCount(texts[kCountField]) : basics_.pitch;
    return threadReport(input);
}

} // namespace qm
