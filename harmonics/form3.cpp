// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "harmonics/form3.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPromise>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/harmonics_table.h"
#include "harmonics/harmonics_model.h"
#include "harmonics/harmonics_text.h"
#include "help/help_action.h"
#include "platform/message_box.h"
#include "platform/program_icon.h"
#include "platform/translated_texts.h"

namespace {

constexpr int kWindowHeight = 560;

// Tables up to this many rows are measured in some milliseconds, inside the handler; the longest,
// of ten million rows, take a good part of a second.
constexpr int32_t kRowsMeasuredAtOnce = 65536;
// Measured at each end of a longer table while the rest is measured aside.
constexpr int32_t kRowsMeasuredFirst = 1000;

// The digit that the font draws widest, so that a text measured with every digit as that one is
// as wide as any text of its pattern.
QChar widestDigit(const QFontMetricsF &metrics) {
  QChar widest = u'0';
  for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
    if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest)) {
      widest = QChar(digit);
    }
  }
  return widest;
}

QString withEveryDigit(QString text, QChar digit) {
  for (QChar &c : text) {
    if (c.isDigit()) c = digit;
  }
  return text;
}

}  // namespace

Form3::Form3() {
  setObjectName(QStringLiteral("Form3"));
  platform::setTranslatedTitle(*this, "harmonics",
                               QT_TRANSLATE_NOOP("harmonics", "Tabella delle armoniche"));
  setWindowIcon(platform::programIcon());

  auto *layout = new QVBoxLayout(this);
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    m_lines[i] = new QLabel(this);
    m_lines[i]->setObjectName(QStringLiteral("Line%1").arg(i + 1));
    layout->addWidget(m_lines[i]);
  }
  m_model = new harmonics::HarmonicsModel(this);
  m_view = new QTableView(this);
  m_view->setObjectName(QStringLiteral("Table"));
  m_view->setModel(m_model);
  m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_view->verticalHeader()->hide();
  // Uniform rows: the view never measures a million of them.
  m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
  m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A selected row selects every column: highlighted, every header would turn bold and tell
  // nothing.
  m_view->horizontalHeader()->setHighlightSections(false);
  layout->addWidget(m_view, 1);

  QAction *copy =
      platform::newTranslatedAction("harmonics", QT_TRANSLATE_NOOP("harmonics", "Copia"), m_view);
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(copy, &QAction::triggered, this, &Form3::copySelectedRows);
  m_view->addAction(copy);
  m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
  help::addHelpAction(*this);

  showAnalysis(nullptr);
}

void Form3::follow(const harmonics::AnalysisSource &source) {
  disconnect(m_following);
  m_following =
      source.follow(*this, [this](const Module1::SharedAnalysis &later) { showAnalysis(later); });
  // The same analysis again keeps the rows chosen and the place in the table.
  if (Module1::SharedAnalysis now = source.analysisNow(); now != m_analysis) showAnalysis(now);
  disconnect(m_followingReference);
  if (source.followReference) {
    m_followingReference = source.followReference(
        *this, [this](const Module1::SharedAnalysis &later) { showReference(later); });
  }
  const Module1::SharedAnalysis reference =
      source.referenceNow ? source.referenceNow() : Module1::SharedAnalysis();
  if (reference != m_reference) showReference(reference);
}

void Form3::showReference(const Module1::SharedAnalysis &reference) {
  m_reference = reference;
  m_model->setReference(reference);
  if (!m_table) return;
  fitColumns(m_widest);
  // While the rows are measured, their end counts the reference in.
  if (!m_measuring) m_mostCopiedRows = harmonics::mostCopiedRows(m_widest, referenceWidest());
}

const std::array<QStringList, harmonics::ReferenceColumnCount> *Form3::referenceWidest() const {
  static const std::array<QStringList, harmonics::ReferenceColumnCount> widest =
      harmonics::widestReferenceTexts();
  return m_reference ? &widest : nullptr;
}

void Form3::showAnalysis(const Module1::SharedAnalysis &analysis) {
  m_analysis = analysis;
  // A measure of the table shown before goes on unheeded.
  if (m_measuring) std::exchange(m_measuring, nullptr)->deleteLater();
  if (!analysis) {
    m_table = nullptr;
    m_model->setTable(nullptr);
    showLines();
    for (std::size_t i = 1; i < m_lines.size(); ++i) m_lines[i]->hide();
    m_view->hide();
    adjustSize();
    return;
  }
  m_table = std::make_shared<const Module1::HarmonicsTable>(analysis);
  showLines();
  m_model->setTable(m_table);
  m_model->setReference(m_reference);
  m_view->show();
  fitColumnsToTheRows();
}

void Form3::showLines() {
  if (!m_table) {
    m_lines[0]->setText(harmonics::noAnalysisText());
    return;
  }
  const QStringList lines = harmonics::harmonicsHeaderLines(*m_table);
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    const auto line = static_cast<qsizetype>(i);
    m_lines[i]->setText(line < lines.size() ? lines[line] : QString());
    m_lines[i]->setVisible(line < lines.size());
  }
}

void Form3::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) {
    platform::translateTexts(*this);
    showLines();
    if (m_table) {
      emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
      fitColumnsToTheRows();
    }
  }
  QWidget::changeEvent(event);
}

void Form3::fitColumnsToTheRows() {
  const Module1::HarmonicsTable &table = *m_table;
  const int32_t last = table.harmonicCount();
  if (last < kRowsMeasuredAtOnce) {
    fitColumnsToAllRows(harmonics::widestCellTexts(table));
    return;
  }
  Module1::HarmonicRanges ends;
  for (int32_t k = 0; k < kRowsMeasuredFirst; ++k) {
    ends.include(table.row(k));
    ends.include(table.row(last - k));
  }
  fitColumns(harmonics::widestCellTexts(table, ends));

  auto measure = std::make_shared<QPromise<WidestTexts>>();
  auto *measuring = new QFutureWatcher<WidestTexts>(this);
  m_measuring = measuring;
  connect(measuring, &QFutureWatcherBase::finished, this, [this, measuring] {
    if (measuring == m_measuring) finishColumns();
  });
  measuring->setFuture(measure->future());
  measure->start();
  m_measures.start([measure, rows = m_table, afterWork = m_runOptions.afterWork] {
    measure->addResult(harmonics::widestCellTexts(*rows));
    if (afterWork) afterWork();
    measure->finish();
  });
}

void Form3::finishColumns() {
  if (!m_measuring) return;
  QFutureWatcher<WidestTexts> *measuring = std::exchange(m_measuring, nullptr);
  measuring->waitForFinished();
  const WidestTexts widest = measuring->result();
  measuring->deleteLater();
  fitColumnsToAllRows(widest);
}

void Form3::fitColumnsToAllRows(const WidestTexts &widest) {
  m_mostCopiedRows = harmonics::mostCopiedRows(widest, referenceWidest());
  fitColumns(widest);
  emit columnsFitted();
}

void Form3::copySelectedRows() {
  if (!m_table) return;
  // How many rows a copy holds follows from the widest texts of all the rows.
  finishColumns();
  const std::vector<int32_t> rows = selectedRows();
  const auto selected = static_cast<int64_t>(rows.size());
  if (selected > m_mostCopiedRows) {
    platform::showMessage(harmonics::tooManyRowsText(selected, m_mostCopiedRows), this);
    return;
  }
  const QPointer<Form3> self(this);
  const std::optional<QString> text = commands::RunWork(
      {.steps = commands::WorkSteps().add(commands::WorkStep::CopiedRow, selected)},
      [table = m_table, reference = m_reference, &rows](commands::WorkProgress &progress) {
        return harmonics::copiedHarmonicsRows(
            *table, rows,
            [&progress](int32_t made) { progress.advance(commands::WorkStep::CopiedRow, made); },
            reference.get());
      },
      {.parent = this, .workedFor = this}, m_runOptions);
  // Cancelled, or the window closed meanwhile: the clipboard keeps what it held.
  if (!self || !text) return;
  QApplication::clipboard()->setText(*text);
}

std::vector<int32_t> Form3::selectedRows() const {
  // Read from the selection's ranges: a list of its indexes would take a second for every few
  // million rows.
  std::vector<std::pair<int, int>> spans;
  for (const QItemSelectionRange &range : m_view->selectionModel()->selection()) {
    if (range.left() == 0 && range.right() == m_model->columnCount() - 1) {
      spans.emplace_back(range.top(), range.bottom());
    }
  }
  std::ranges::sort(spans);
  std::vector<int32_t> rows;
  int next = 0;  // the first row that the spans before have not taken
  for (const auto &[top, bottom] : spans) {
    for (int row = std::max(top, next); row <= bottom; ++row) rows.push_back(row);
    next = std::max(next, bottom + 1);
  }
  return rows;
}

void Form3::fitColumns(const WidestTexts &widest) {
  m_widest = widest;
  QStyleOptionViewItem cell;
  cell.initFrom(m_view);
  cell.features = QStyleOptionViewItem::HasDisplay;
  const QChar digit = widestDigit(QFontMetricsF(cell.font));
  const int gridLine = m_view->showGrid() ? 1 : 0;
  int tableWidth = 0;
  const auto fit = [&](int column, const QStringList &texts) {
    int width = m_view->horizontalHeader()->sectionSizeHint(column);
    for (const QString &text : texts) {
      cell.text = withEveryDigit(text, digit);
      const QSize size =
          m_view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), m_view);
      width = std::max(width, size.width() + gridLine);
    }
    m_view->setColumnWidth(column, width);
    tableWidth += width;
  };
  for (int column = 0; column < harmonics::HarmonicsColumnCount; ++column) {
    fit(column, widest[static_cast<std::size_t>(column)]);
  }
  if (const auto *reference = referenceWidest()) {
    for (int column = 0; column < harmonics::ReferenceColumnCount; ++column) {
      fit(harmonics::HarmonicsColumnCount + column, (*reference)[static_cast<std::size_t>(column)]);
    }
  }
  const int frame = 2 * m_view->frameWidth();
  const int scrollBar = m_view->verticalScrollBar()->sizeHint().width();
  const QMargins margins = layout()->contentsMargins();
  const int linesWidth =
      std::ranges::max(m_lines, {}, [](const QLabel *line) { return line->sizeHint().width(); })
          ->sizeHint()
          .width();
  const int contentWidth = std::max(tableWidth + frame + scrollBar, linesWidth);
  // Grows to the table, never shrinks below what the user made it.
  resize(std::max(width(), contentWidth + margins.left() + margins.right()),
         std::max(height(), kWindowHeight));
}
