// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/file_writing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "file_size_limit.h"
#include "next_message_box.h"
#include "qstring_printer.h"
#include "tiny_file_system.h"

namespace {

// Writes files through platform::writeFile and checks both outcomes. A success leaves the finished
// file and nothing beside it; a refusal returns false, shows a message box with the reason in
// Italian, and leaves the folder and any older file as they were. The fixture gives each test a
// temporary folder and a way to run a write while its message box is read and closed. Two tables
// feed the refusals: paths that cannot be opened, and bytes stopped on their way to the disk.
const QString messageStart = QStringLiteral("Impossibile scrivere il file ");

// A file that cannot be opened reads as empty. The expected contents in these tests are never
// empty, so a missing file cannot pass for a right one.
QByteArray contentOf(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Returns nothing because the ASSERT macros leave the function with a plain return. The file is
// closed on leaving, so its bytes are on disk before the caller goes on.
void makeFile(const QString &path, const QByteArray &content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(content), content.size());
}

// Hidden entries are listed too, so that a temporary file left behind under a dotted name is
// noticed.
QStringList entriesOf(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class WriteFile : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

  QString path(const QString &name) const { return m_folder.filePath(name); }
  QStringList folderEntries() const { return entriesOf(m_folder.path()); }

  // Runs the write with its message box read and closed.
  bool writeAndReadMessage(const std::function<bool()> &write, ShownMessageBox &shown) {
    // The reader must be waiting before the write starts: a message box blocks inside the write,
    // and nothing else would close it.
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
  // The old content is the longer one, so that overwriting in place without truncating would leave
  // a visible tail.
  makeFile(path("a.csv"), "old content that is longer than the new one\n");
  EXPECT_TRUE(platform::writeFile(path("a.csv"), QByteArray("new\n")));
  EXPECT_EQ(contentOf(path("a.csv")), QByteArray("new\n"));
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("a.csv")});
}

// A destination that the system refuses before any byte is written, and the reason it gives.
struct RefusedPathCase {
  const char *name;
  // Prepares the folder and returns the path to write.
  QString (*destination)(const QString &folder);
  const char *reason;
  // Root writes in any folder whatever its permissions.
  bool onlyWhereTheFolderIsClosed = false;
};

// GoogleTest finds this overload by the argument's type and shows the row's name instead of its
// raw bytes.
void PrintTo(const RefusedPathCase &row, std::ostream *out) { *out << row.name; }

const RefusedPathCase refusedPathCases[] = {
    {"MissingFolder",
     [](const QString &folder) { return folder + QStringLiteral("/missing/a.csv"); },
     "file o cartella inesistente"},
    // The parent is a regular file: no file can be made there, whoever runs the test.
    {"ParentIsAFile",
     [](const QString &folder) {
       makeFile(folder + QStringLiteral("/not_a_folder"), "x");
       return folder + QStringLiteral("/not_a_folder/a.csv");
     },
     "una parte del percorso non è una cartella"},
    {"DestinationIsAFolder",
     [](const QString &folder) {
       QDir(folder).mkdir(QStringLiteral("a.csv"));
       return folder + QStringLiteral("/a.csv");
     },
     "il nome è quello di una cartella"},
    {"FolderWithoutWritePermission",
     [](const QString &folder) {
       const QString closed = folder + QStringLiteral("/closed");
       QDir(folder).mkdir(QStringLiteral("closed"));
       // Done after the folder is made. Reading and entering stay allowed, so creating the file is
       // what gets refused.
       QFile::setPermissions(closed, QFile::ReadOwner | QFile::ExeOwner);
       return closed + QStringLiteral("/a.csv");
     },
     "permesso negato", true},
};

class RefusedPath : public WriteFile, public testing::WithParamInterface<RefusedPathCase> {};

TEST_P(RefusedPath, ShowsTheItalianReasonAndLeavesTheFolderAsItWas) {
  // The destination is prepared before the listing is taken, so the folder or file that a row
  // creates belongs to the state that must be kept.
  const QString target = GetParam().destination(m_folder.path());
  // The inner QFileInfo gives the parent folder's path and the outer one asks whether this user
  // can write there. Rows without the flag run for any user.
  if (GetParam().onlyWhereTheFolderIsClosed && QFileInfo(QFileInfo(target).path()).isWritable()) {
    GTEST_SKIP() << "this user may write in a folder without write permission";
  }
  const QStringList before = folderEntries();
  ShownMessageBox shown;
  EXPECT_FALSE(writeAndReadMessage(
      [&] { return platform::writeFile(target, QByteArray("content\n")); }, shown));
  ASSERT_TRUE(shown.opened);
  // The whole text is compared: the fixed start, the full path, a colon and the reason.
  EXPECT_EQ(shown.text,
            messageStart + target + QStringLiteral(": ") + QString::fromUtf8(GetParam().reason));
  EXPECT_EQ(folderEntries(), before);
}

INSTANTIATE_TEST_SUITE_P(WriteFile, RefusedPath, testing::ValuesIn(refusedPathCases),
                         testing_support::CaseName{});

// What stops the bytes on their way to the disk.
enum class Refusal { SizeLimit, FullDisk };

// How the content reaches the device: in one write, or in small writes whose results the writer
// never looks at, as QTextStream and the image writers do.
enum class Writer { OneWrite, UncheckedPieces };

struct RefusedBytesCase {
  Refusal refusal;
  qsizetype bytes;
  Writer writer;
  bool existingFile;
};

// Builds names from letters, digits and underscores, as GoogleTest requires; for example
// FileSizeLimit_100Bytes_OneWrite_NewFile. Every field takes part, so no two rows share a name.
std::string nameOf(const RefusedBytesCase &row) {
  return std::string(row.refusal == Refusal::SizeLimit ? "FileSizeLimit" : "FullDisk") + "_" +
         std::to_string(row.bytes) + "Bytes_" +
         (row.writer == Writer::OneWrite ? "OneWrite" : "UncheckedPieces") +
         (row.existingFile ? "_OverAnExistingFile" : "_NewFile");
}

void PrintTo(const RefusedBytesCase &row, std::ostream *out) { *out << nameOf(row); }

// Every combination is tried: 2 refusals, 3 sizes, 2 writers, and with or without an older file,
// 24 rows in all.
std::vector<RefusedBytesCase> refusedBytesCases() {
  std::vector<RefusedBytesCase> rows;
  for (const Refusal refusal : {Refusal::SizeLimit, Refusal::FullDisk}) {
    // Within Qt's write buffer of 16 KiB, just past it, and far past it.
    for (const qsizetype bytes : {qsizetype{100}, qsizetype{20'000}, qsizetype{1 << 20}}) {
      for (const Writer writer : {Writer::OneWrite, Writer::UncheckedPieces}) {
        for (const bool existingFile : {false, true}) {
          rows.push_back({refusal, bytes, writer, existingFile});
        }
      }
    }
  }
  return rows;
}

// A writer returns the reason for its failure, or an empty string when it has none to report. Both
// lambdas hold the content by reference, so it must outlive them.
platform::ContentWriter writerOf(Writer writer, const QByteArray &content) {
  if (writer == Writer::OneWrite) {
    return [&content](QIODevice &device) {
      return device.write(content) == content.size() ? QString() : device.errorString();
    };
  }
  return [&content](QIODevice &device) {
    constexpr qsizetype piece = 64;
    // The last piece is cut to what remains: 100 bytes go out as 64 and then 36.
    for (qsizetype at = 0; at < content.size(); at += piece) {
      device.write(content.constData() + at, std::min(piece, content.size() - at));
    }
    // Reports success whatever the writes returned, so writeFile has to discover the failure by
    // itself.
    return QString();
  };
}

class RefusedBytes : public WriteFile, public testing::WithParamInterface<RefusedBytesCase> {};

TEST_P(RefusedBytes, ShowTheItalianReasonAndLeaveTheFolderAsItWas) {
  const RefusedBytesCase &row = GetParam();
  QString folder = m_folder.path();
  // Local to the test, so it is destroyed before the fixture's temporary folder, inside which it
  // is mounted.
  std::optional<TinyFileSystem> disk;
  if (row.refusal == Refusal::FullDisk) {
    folder = path(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkdir(folder));
    disk.emplace(folder);
    if (!disk->isMounted()) {
      GTEST_SKIP() << "a full disk is a tmpfs mounted for the test, which was refused: "
                   << disk->whyNot();
    }
  }
  const QString target = folder + QStringLiteral("/a.csv");
  const QByteArray old("old content\n");
  // The older file must be made before the disk is filled and before the size limit is set, while
  // there is still room for it.
  if (row.existingFile) makeFile(target, old);
  if (disk) {
    ASSERT_TRUE(disk->fill(QStringLiteral("filler")));
  }
  // Taken after filling the disk, so the filler counts among the entries that must still be there.
  const QStringList before = entriesOf(folder);
  const QByteArray content(row.bytes, 'x');
  ShownMessageBox shown;
  // Starts as true, so the check below can pass only if the write really returned false.
  bool written = true;
  {
    // Lives just in this block, so the limit is lifted before the checks read files and report
    // failures.
    std::optional<FileSizeLimit> limit;
    if (row.refusal == Refusal::SizeLimit) {
      // Below the smallest content: every write goes partly through before it is refused.
      limit.emplace(64);
      ASSERT_TRUE(limit->isSet());
    }
    written = writeAndReadMessage(
        [&] { return platform::writeFile(target, writerOf(row.writer, content)); }, shown);
  }
  EXPECT_FALSE(written);
  // A partly written temporary file left behind would show here as an extra entry, even where no
  // older file existed.
  EXPECT_EQ(entriesOf(folder), before);
  if (row.existingFile) {
    EXPECT_EQ(contentOf(target), old);
  }
  const QString reason = row.refusal == Refusal::SizeLimit
                             ? QStringLiteral("file troppo grande")
                             : QStringLiteral("spazio esaurito sul disco");
  EXPECT_TRUE(shown.opened);
  EXPECT_EQ(shown.text, messageStart + target + QStringLiteral(": ") + reason);
}

INSTANTIATE_TEST_SUITE_P(WriteFile, RefusedBytes, testing::ValuesIn(refusedBytesCases()),
                         [](const testing::TestParamInfo<RefusedBytesCase> &row) {
                           return nameOf(row.param);
                         });

TEST_F(WriteFile, AWriterThatGivesUpHalfwayLeavesTheExistingFileAndShowsItsReason) {
  const QByteArray old("old content\n");
  makeFile(path("picture.png"), old);
  ShownMessageBox shown;
  EXPECT_FALSE(writeAndReadMessage(
      [&] {
        return platform::writeFile(path("picture.png"), [](QIODevice &device) {
          // These 17 bytes reach the device before the writer gives up, yet the older picture must
          // still be whole, so they cannot have gone straight into it.
          device.write("half of a picture");
          return QStringLiteral("immagine non valida");
        });
      },
      shown));
  ASSERT_TRUE(shown.opened);
  // The writer's own reason appears word for word after the path, where a system error would
  // otherwise be.
  EXPECT_EQ(shown.text,
            messageStart + path("picture.png") + QStringLiteral(": immagine non valida"));
  EXPECT_EQ(shown.title, QStringLiteral("Spettro Segnale"));
  EXPECT_EQ(contentOf(path("picture.png")), old);
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("picture.png")});
}

}  // namespace
