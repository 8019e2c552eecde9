// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <atomic>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/file_writing.h"
#include "qstring_printer.h"

namespace {

// A folder holding "plot.svg" with an old content.
class StagedFileTest : public testing::Test {
 protected:
  // The old file is closed, and so flushed, when this function returns, before a test body reads
  // it.
  void SetUp() override {
    ASSERT_TRUE(m_folder.isValid());
    QFile old(target());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\n");
  }

  QString target() const { return m_folder.filePath(QStringLiteral("plot.svg")); }
  // A file that can't be opened reads as empty, which matches neither "old\n" nor "new\n", so a
  // missing target fails the comparisons.
  QByteArray content() const {
    QFile file(target());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Hidden entries are listed too, so that a temporary file left behind shows up even under a
  // dotted name.
  QStringList entries() const {
    return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir m_folder;
};

TEST_F(StagedFileTest, WrittenOnAWorkerAndCommittedHereReplacesTheFile) {
  platform::StagedFile file(target());
  // Starts non-empty, since an empty reason means success: the check below passes only if the
  // worker really assigned its result.
  QString reason = QStringLiteral("not written");
  std::thread worker([&] { reason = file.write(platform::bytesWriter("new\n")); });
  // The join also makes the worker's assignment to reason visible to this thread.
  worker.join();
  EXPECT_EQ(reason, QString());
  // Writing alone leaves the target as it was; its content changes at the commit.
  EXPECT_EQ(content(), QByteArray("old\n"));
  EXPECT_EQ(file.commit(), QString());
  EXPECT_EQ(content(), QByteArray("new\n"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("plot.svg")});
}

TEST_F(StagedFileTest, GivenUpBeforeItsCommitLeavesTheOldFileAlone) {
  {
    // Fully written but never committed. The inner scope destroys the object before the folder is
    // looked at.
    platform::StagedFile file(target());
    EXPECT_EQ(file.write(platform::bytesWriter("new\n")), QString());
  }
  {
    // Here the writer throws halfway: the exception must come out of write() unchanged, and the
    // half content must vanish with the object.
    platform::StagedFile file(target());
    EXPECT_THROW(file.write([](QIODevice &device) -> QString {
      device.write("half");
      throw std::runtime_error("given up");
    }),
                 std::runtime_error);
  }
  EXPECT_EQ(content(), QByteArray("old\n"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("plot.svg")});
}

// Qt's PDF engine looks at no write's result while it finishes its document: the writes
// themselves fail once the content is given up, and it stops writing.
TEST_F(StagedFileTest, EveryWriteAfterTheContentIsGivenUpFailsAndNothingTakesThePlace) {
  std::atomic<bool> givenUp = false;
  std::vector<qint64> written;
  {
    platform::StagedFile file(target());
    const QString reason = file.write(
        [&](QIODevice &device) {
          written.push_back(device.write("first"));
          givenUp = true;
          written.push_back(device.write("second"));
          written.push_back(device.write("third"));
          // The writer itself reports no failure, yet write() must still return the reason for
          // giving up.
          return QString();
        },
        [&givenUp] { return givenUp.load(); });
    EXPECT_EQ(reason, QStringLiteral("operazione annullata"));
  }
  // The five bytes of "first" are taken; the flag is raised after that, so both later writes
  // return -1.
  EXPECT_EQ(written, (std::vector<qint64>{5, -1, -1}));
  EXPECT_EQ(content(), QByteArray("old\n"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("plot.svg")});
}

}  // namespace
