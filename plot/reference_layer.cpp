// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "plot/reference_layer.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/whole_number.h"
#include "platform/design_colours.h"
#include "platform/shortest_number.h"
#include "plot/axes_painting.h"

namespace plot {

namespace {

// A mark at an edge is a stroke this many device pixels long, into the graph.
constexpr double kMarkPixels = 4;
// The heights between which each graph lies.
constexpr double kTraceBottom = 50;
constexpr double kTraceTop = 100;
constexpr double kSpectrumBottom = 0;
constexpr double kSpectrumTop = 50;
// The d.c. bar's three lines, as the drawing's own stand.
constexpr std::array<double, 3> kDcBarOffsets{0, 0.1, 0.2};

// Rounds by Module1::ToWhole and raises a negative result to 0, so callers need only test for less
// than 1.
int32_t wholeCount(double count) { return std::max(Module1::ToWhole(count), 0); }

// How far one device pixel reaches on the user scale, across and up.
struct UserPixel {
  double x;
  double y;
};

// The 100 user units are shared among the steps between pixels, one fewer than the pixels: a width
// of 1001 gives 100 / 1000 = 0.1. The floor of 1 keeps an area of one pixel or none from dividing
// by zero.
UserPixel userPixelOf(QSize deviceArea) {
  return {100.0 / std::max(deviceArea.width() - 1, 1),
          100.0 / std::max(deviceArea.height() - 1, 1)};
}

// A value between low and high is kept; one beyond is cut to the edge and said so.
struct Clamped {
  double value;
  int edge;  // -1 below, 1 above, 0 within
};

// 120 between 50 and 100 gives {100, 1}. A NaN fails both comparisons and comes back as itself
// with edge 0, which is why callers test the value with isfinite afterwards; an infinity is cut to
// an edge like any other value.
Clamped clampTo(double value, double low, double high) {
  if (value > high) return {high, 1};
  if (value < low) return {low, -1};
  return {value, 0};
}

// The trace's points taken column by column: in each pixel column, its first, least, greatest
// and last point, in the order they come.
class ColumnThinner {
 public:
  // Keeps a reference to out, which must outlive the thinner; columnWidth is a divisor and must be
  // above zero.
  ColumnThinner(QPolygonF &out, double columnWidth) : m_out(out), m_columnWidth(columnWidth) {}

  // Holds one column at a time, so points must come in order of x: one that falls in another
  // column writes the held column out first.
  void add(QPointF point) {
    const double column = std::floor(point.x() / m_columnWidth);
    if (m_count > 0 && column != m_column) flush();
    m_column = column;
    const Entry entry{point, m_count};
    if (m_count == 0) {
      m_first = m_least = m_greatest = entry;
    } else {
      // Strict comparisons keep the earliest of equal heights, so a flat column keeps its first
      // point as both least and greatest.
      if (point.y() < m_least.point.y()) m_least = entry;
      if (point.y() > m_greatest.point.y()) m_greatest = entry;
    }
    m_last = entry;
    ++m_count;
  }
  // Appends the held column and empties it. To be called once more after the last point, since add
  // writes a column out only when another begins.
  void flush() {
    if (m_count == 0) return;
    std::array<Entry, 4> kept{m_first, m_least, m_greatest, m_last};
    // Sorting by order restores the sequence of arrival and brings entries for the same point side
    // by side. Heights 60, 80, 55, 57, 70 keep orders 0, 2, 1, 4, which come out as 60, 80, 55,
    // 70; a lone point fills all four entries and is appended once.
    std::ranges::sort(kept, {}, &Entry::order);
    int64_t previous = -1;
    for (const Entry &entry : kept) {
      if (entry.order != previous) m_out.append(entry.point);
      previous = entry.order;
    }
    m_count = 0;
  }

 private:
  struct Entry {
    QPointF point;
    int64_t order = 0;
  };
  QPolygonF &m_out;
  double m_columnWidth;
  double m_column = 0;
  int64_t m_count = 0;
  Entry m_first, m_least, m_greatest, m_last;
};

std::vector<platform::OverlayLine> traceLines(const PlotGeometry &geometry,
                                              const Module1::CommittedAnalysis &reference,
                                              UserPixel pixel) {
  const Module1::AnalysisResult &result = reference.Result;
  const int32_t n = result.Parameters.SampleCount;
  // Widened before the multiplication, as periods times samples can exceed 32 bits.
  const int64_t lastPoint = int64_t{wholeCount(reference.PeriodCount)} * n;
  const double pointsPerSecond = n * reference.FrequencyHz;
  const ValueRange seconds = geometry.timeRangeSeconds();
  // The negated comparison also turns away a NaN rate, which would pass a plain test for <= 0.
  if (lastPoint < 1 || !(pointsPerSecond > 0) || !std::isfinite(pointsPerSecond) ||
      !std::isfinite(seconds.lo) || !std::isfinite(seconds.hi)) {
    return {};
  }
  // The points in the range shown, and one more each way to reach its edges.
  const auto last = static_cast<double>(lastPoint);
  // Clamped while still a double, since converting an out-of-range double to an integer is
  // undefined. With 5000 points per second and 0.01 to 0.03 s shown, first is 50 - 1 = 49 and end
  // is 150 + 1 = 151.
  const auto first =
      static_cast<int64_t>(std::clamp(std::floor(seconds.lo * pointsPerSecond) - 1, 0.0, last));
  const auto end =
      static_cast<int64_t>(std::clamp(std::ceil(seconds.hi * pointsPerSecond) + 1, 0.0, last));
  QPolygonF points;
  QPolygonF marks;
  ColumnThinner thinner(points, pixel.x);
  const double markLength = kMarkPixels * pixel.y;
  // Minus infinity lets the first mark pass the distance test, wherever it stands.
  double lastMarkX = -std::numeric_limits<double>::infinity();
  const auto mark = [&](double x, int edge) {
    // Marks closer than a column would only thicken one another.
    if (x - lastMarkX < pixel.x) return;
    lastMarkX = x;
    const double at = edge > 0 ? kTraceTop : kTraceBottom;
    // The sign of edge turns the stroke inwards: down from 100 for edge 1, up from 50 for edge -1.
    marks << QPointF(x, at) << QPointF(x, at - edge * markLength);
  };
  int previousEdge = 0;
  double previousX = 0;
  for (int64_t p = first; p <= end; ++p) {
    const double x = geometry.timeX(static_cast<double>(p) / pointsPerSecond);
    // Inside the trace the samples repeat every n points, but the very last point takes sample n
    // instead of wrapping to sample 0, so the trace ends on the end of its period. With n = 100
    // and 3 periods, point 200 reads sample 0 and point 300 reads sample 100.
    const auto sample = static_cast<int32_t>(p == lastPoint ? n : p % n);
    const Clamped y = clampTo(geometry.signalY(result.Samples(sample)), kTraceBottom, kTraceTop);
    // A skipped point leaves previousEdge and previousX alone, so the polyline joins its
    // neighbours and a cut stretch carries on across it.
    if (!std::isfinite(x) || !std::isfinite(y.value)) continue;
    // A stretch cut at an edge is marked where it begins and where it ends.
    if (y.edge != previousEdge) {
      // The old stretch ends at the previous point and the new one begins at this one; a jump from
      // one edge straight to the other asks for both marks.
      if (previousEdge != 0) mark(previousX, previousEdge);
      if (y.edge != 0) mark(x, y.edge);
    }
    previousEdge = y.edge;
    previousX = x;
    thinner.add(QPointF(x, y.value));
  }
  // Without this the last column would be missing from the trace.
  thinner.flush();
  // A stretch still cut at the last point has had no change of edge to end it.
  if (previousEdge != 0) mark(previousX, previousEdge);
  const QColor grey = ReferenceColour;
  std::vector<platform::OverlayLine> lines{{.points = points, .colour = grey, .clip = UpperHalf}};
  if (!marks.isEmpty()) {
    // The marks are pairs of points, each a stroke of its own, so they must not be joined like the
    // trace.
    lines.push_back({.points = marks, .colour = grey, .clip = UpperHalf, .joined = false});
  }
  return lines;
}

// A line from the axis up to a height, cut to the lower half with a cap where it is cut.
void addSpectrumLine(QPolygonF &lines, double x, double height, UserPixel pixel) {
  const Clamped h = clampTo(height, kSpectrumBottom, kSpectrumTop);
  // Tested after the clamp, so an infinite height is still drawn as a cut line while a NaN is
  // dropped.
  if (!std::isfinite(x) || !std::isfinite(h.value)) return;
  // A height of exactly 0 would be a line of no length; one cut from below leaves only its cap.
  if (h.value != kSpectrumBottom) lines << QPointF(x, kSpectrumBottom) << QPointF(x, h.value);
  if (h.edge == 0) return;
  // The cap lies two device pixels inside the edge, below 50 or above 0, and reaches two to each
  // side of the line.
  const double capY = h.value - h.edge * (kMarkPixels / 2) * pixel.y;
  const double halfWidth = (kMarkPixels / 2) * pixel.x;
  lines << QPointF(x - halfWidth, capY) << QPointF(x + halfWidth, capY);
}

std::vector<platform::OverlayLine> spectrumLines(const PlotGeometry &geometry,
                                                 const Module1::CommittedAnalysis &reference,
                                                 UserPixel pixel) {
  const Module1::AnalysisResult &result = reference.Result;
  const int32_t harmonics = wholeCount(result.Parameters.HarmonicCount);
  const double frequency = reference.FrequencyHz;
  const ValueRange hertz = geometry.frequencyRangeHz();
  if (harmonics < 1 || !std::isfinite(hertz.lo) || !std::isfinite(hertz.hi)) return {};
  QPolygonF lines;
  // Harmonics need a usable frequency to be placed; the d.c. bar below does not, and is drawn
  // without one.
  if (frequency > 0 && std::isfinite(frequency)) {
    const double lastHarmonic = harmonics;
    // The harmonics whose frequency lies in the range shown: at 50 Hz, a range of 120 to 430 Hz
    // gives ceil(2.4) = 3 to floor(8.6) = 8. A range past the last harmonic makes first one more
    // than last, and one below the first makes last 0, so the loop does not run.
    const auto first =
        static_cast<int32_t>(std::clamp(std::ceil(hertz.lo / frequency), 1.0, lastHarmonic + 1));
    const auto last =
        static_cast<int32_t>(std::clamp(std::floor(hertz.hi / frequency), 0.0, lastHarmonic));
    for (int32_t k = first; k <= last; ++k) {
      addSpectrumLine(lines, geometry.frequencyX(k * frequency),
                      geometry.spectrumY(result.Spectrum(k)), pixel);
    }
  }
  // The bar stands at 0 Hz and is made only when the range shown takes that in; its three lines
  // share one height and one cut.
  if (hertz.lo <= 0 && 0 <= hertz.hi) {
    const double bar = geometry.frequencyX(0);
    const double height = geometry.dcBarY(result.DcComponent);
    for (const double offset : kDcBarOffsets) addSpectrumLine(lines, bar + offset, height, pixel);
  }
  if (lines.isEmpty()) return {};
  return {{.points = lines, .colour = ReferenceColour, .clip = LowerHalf, .joined = false}};
}

// The duty cycle and the harmonics of the analysis, in the legend's sentence.
QString legendOf(const char *sentence, const Module1::CommittedAnalysis &analysis) {
  // The sentence is looked up at run time in the context that QT_TRANSLATE_NOOP marks it under, so
  // the two names must agree. Both values go to a single arg call: %1 is the duty cycle, %2 the
  // harmonic count.
  const Module1::AnalysisParameters &parameters = analysis.Result.Parameters;
  return QCoreApplication::translate("plot::ReferenceLayer", sentence)
      .arg(platform::shortestText(parameters.DutyCycle),
           platform::shortestText(parameters.HarmonicCount));
}

void paintLegend(QPainter &painter, const ReferenceLayer &layer,
                 const platform::ScaleMapping &scale) {
  const QFont font = axesFont();
  // Measured for the painter's own device, so that widths and heights suit its resolution, on
  // screen or in a copy.
  const QFontMetricsF metrics(font, painter.device());
  painter.setFont(font);
  const double margin = metrics.height() / 4;
  struct Graph {
    double top;
    QColor colour;
    // The rows of text left free above the legend: the spectrum's axes title their scales
    // just below the time axis.
    int rowsFree;
  };
  const Graph graphs[] = {{kTraceTop, QColor::fromRgb(platform::design_colours::Red), 0},
                          {kSpectrumTop, QColor::fromRgb(platform::design_colours::Blue), 1}};
  for (const Graph &graph : graphs) {
    // User x = 100 with the graph's top is its top right corner, from which the text is set
    // inwards.
    const QPointF corner = scale.map(QPointF(100, graph.top));
    // drawText takes the baseline, not the top of the text, hence the ascent; the lower graph
    // starts one row further down.
    double baseline =
        corner.y() + margin + metrics.ascent() + graph.rowsFree * metrics.lineSpacing();
    for (const auto &[text, colour] : {std::pair(layer.referenceLegend, ReferenceColour),
                                       std::pair(layer.currentLegend, graph.colour)}) {
      painter.setPen(colour);
      // The text's own width is taken off, so both rows end at the same right margin.
      painter.drawText(QPointF(corner.x() - margin - metrics.horizontalAdvance(text), baseline),
                       text);
      baseline += metrics.lineSpacing();
    }
  }
}

}  // namespace

ReferenceLayer referenceLayer(const DrawnPlot &drawn, const Module1::CommittedAnalysis &reference,
                              QSize deviceArea) {
  const PlotGeometry geometry = drawn.geometry();
  const UserPixel pixel = userPixelOf(deviceArea);
  // The current legend reads *drawn.analysis, so drawn must hold an analysis.
  return {
      .trace = traceLines(geometry, reference, pixel),
      .spectrum = drawn.View == SpectrumView::Moduli ? spectrumLines(geometry, reference, pixel)
                                                     : std::vector<platform::OverlayLine>{},
      .referenceLegend = legendOf(
          QT_TRANSLATE_NOOP("plot::ReferenceLayer", "Riferimento: D.C. = %1 ; M = %2"), reference),
      .currentLegend = legendOf(QT_TRANSLATE_NOOP("plot::ReferenceLayer", "D.C. = %1 ; M = %2"),
                                *drawn.analysis)};
}

std::optional<DrawnPlot> referenceOnScalesOf(const DrawnPlot &drawn,
                                             Module1::SharedAnalysis reference) {
  const PlotGeometry geometry = drawn.geometry();
  // Read before reference is moved from below; reference must not be null.
  const double frequency = reference->FrequencyHz;
  const ValueRange seconds = geometry.timeRangeSeconds();
  const ValueRange hertz = geometry.frequencyRangeHz();
  // Zoom counts in periods and harmonics of the analysis drawn, so the shared seconds and hertz
  // are converted by the reference's own frequency: 0 to 0.04 s and 0 to 1000 Hz become 4 periods
  // and 10 harmonics at 100 Hz.
  const ValueRange periods{seconds.lo * frequency, seconds.hi * frequency};
  const ValueRange harmonics{hertz.lo / frequency, hertz.hi / frequency};
  for (const ValueRange &range : {periods, harmonics}) {
    // A frequency of 0 collapses the periods to one value and a negative one reverses the range;
    // both fail the order test, as does a NaN.
    if (!std::isfinite(range.lo) || !std::isfinite(range.hi) || !(range.lo < range.hi)) {
      return std::nullopt;
    }
  }
  DrawnPlot onScales(std::move(reference), drawn.SignalPeak, drawn.SpectrumPeak);
  onScales.Scale = drawn.Scale;
  onScales.Zoom = {.periods = periods, .harmonics = harmonics};
  return onScales;
}

void paintReferenceLayer(QPainter &painter, const ReferenceLayer &layer,
                         const platform::OverlaySurface &surface, const QPen &pen, double aside,
                         const platform::PaintedTick &painted) {
  painter.save();
  platform::paintOverlayLines(painter, layer.trace, surface, pen, painted);
  // Only this copy's scale is shifted, so the spectrum moves aside while its area, the trace and
  // the legend stay in place.
  platform::OverlaySurface beside = surface;
  beside.scale.corners.translate(aside, 0);
  platform::paintOverlayLines(painter, layer.spectrum, beside, pen, painted);
  // Keeps a long legend inside the plot area; restore lifts the clip again.
  painter.setClipRect(surface.area);
  paintLegend(painter, layer, surface.scale);
  painter.restore();
}

}  // namespace plot
