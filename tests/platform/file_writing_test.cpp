// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/file_writing.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <ostream>

#include "case_name.h"
#include "next_message_box.h"
#include "qstring_printer.h"
#include "resource_limit.h"

namespace {

const QString messageStart = QStringLiteral("Impossibile scrivere il file ");

QByteArray contentOf(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void makeFile(const QString &path, const QByteArray &content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(content), content.size());
}

// Files cannot grow past a few bytes while it lives: a write that fails for root too, as a
// full disk does. The signal that the kernel sends for it is ignored, so that the write returns
// its error instead.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes)
      : m_limit(RLIMIT_FSIZE, bytes), m_savedHandler(std::signal(SIGXFSZ, SIG_IGN)) {}
  ~FileSizeLimit() { std::signal(SIGXFSZ, m_savedHandler); }
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;

  bool isSet() const { return m_limit.isSet(); }

 private:
  ResourceLimit m_limit;
  void (*m_savedHandler)(int);
};

class WriteFile : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

  QString path(const QString &name) const { return m_folder.filePath(name); }
  QStringList folderEntries() const {
    return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  // Runs the write with its message box read and closed.
  bool writeAndReadMessage(const std::function<bool()> &write, ShownMessageBox &shown) {
    readAndCloseNextMessageBox(shown);
    const bool written = write();
    // A box that never opened leaves the reader's timer pending; let it find nothing.
    QCoreApplication::processEvents();
    return written;
  }

  QTemporaryDir m_folder;
};

TEST_F(WriteFile, WritesTheWholeContentAndNothingBeside) {
  const QByteArray content("i,t_s,s_V\n0,0,10\n");
  ShownMessageBox shown;
  EXPECT_TRUE(
      writeAndReadMessage([&] { return platform::writeFile(path("a.csv"), content); }, shown));
  EXPECT_FALSE(shown.opened);
  EXPECT_EQ(contentOf(path("a.csv")), content);
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("a.csv")});
}

TEST_F(WriteFile, ReplacesAnExistingFile) {
  makeFile(path("a.csv"), "old content that is longer than the new one\n");
  EXPECT_TRUE(platform::writeFile(path("a.csv"), QByteArray("new\n")));
  EXPECT_EQ(contentOf(path("a.csv")), QByteArray("new\n"));
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("a.csv")});
}

TEST_F(WriteFile, AFolderThatCannotBeMadeShowsTheMessageAndLeavesNoFile) {
  // The parent is a regular file: no file can be made there, whoever runs the test.
  makeFile(path("not_a_folder"), "x");
  const QString target = path("not_a_folder/a.csv");
  ShownMessageBox shown;
  EXPECT_FALSE(writeAndReadMessage(
      [&] { return platform::writeFile(target, QByteArray("content\n")); }, shown));
  ASSERT_TRUE(shown.opened);
  EXPECT_TRUE(shown.text.startsWith(messageStart + target + QStringLiteral(": ")))
      << shown.text.toStdString();
  EXPECT_GT(shown.text.size(), (messageStart + target + QStringLiteral(": ")).size())
      << "the reason is missing";
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("not_a_folder")});
  EXPECT_EQ(contentOf(path("not_a_folder")), QByteArray("x"));
}

struct FailedWriteCase {
  const char *name;
  bool existingFile;
};

void PrintTo(const FailedWriteCase &row, std::ostream *out) { *out << row.name; }

class FailedWrite : public WriteFile, public testing::WithParamInterface<FailedWriteCase> {};

TEST_P(FailedWrite, ADiskThatRefusesTheBytesLeavesTheFolderAsItWas) {
  const QByteArray old("old content\n");
  if (GetParam().existingFile) makeFile(path("a.csv"), old);
  const QStringList before = folderEntries();
  // Far more than the limit, so that the buffered bytes fail on their way to the disk.
  const QByteArray content(1 << 16, 'x');
  ShownMessageBox shown;
  bool written = true;
  {
    FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.isSet());
    written =
        writeAndReadMessage([&] { return platform::writeFile(path("a.csv"), content); }, shown);
  }
  EXPECT_FALSE(written);
  ASSERT_TRUE(shown.opened);
  EXPECT_TRUE(shown.text.startsWith(messageStart + path("a.csv") + QStringLiteral(": ")))
      << shown.text.toStdString();
  EXPECT_EQ(folderEntries(), before);
  if (GetParam().existingFile) {
    EXPECT_EQ(contentOf(path("a.csv")), old);
  }
}

INSTANTIATE_TEST_SUITE_P(WriteFile, FailedWrite,
                         testing::Values(FailedWriteCase{"NewFile", false},
                                         FailedWriteCase{"OverAnExistingFile", true}),
                         testing_support::CaseName{});

TEST_F(WriteFile, AWriterThatGivesUpHalfwayLeavesTheExistingFileAndShowsItsReason) {
  const QByteArray old("old content\n");
  makeFile(path("picture.png"), old);
  ShownMessageBox shown;
  EXPECT_FALSE(writeAndReadMessage(
      [&] {
        return platform::writeFile(path("picture.png"), [](QIODevice &device) {
          device.write("half of a picture");
          return QStringLiteral("immagine non valida");
        });
      },
      shown));
  ASSERT_TRUE(shown.opened);
  EXPECT_EQ(shown.text,
            messageStart + path("picture.png") + QStringLiteral(": immagine non valida"));
  EXPECT_EQ(shown.title, QStringLiteral("Spettro Segnale"));
  EXPECT_EQ(contentOf(path("picture.png")), old);
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("picture.png")});
}

}  // namespace
