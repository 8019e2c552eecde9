// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

// A tmpfs of 64 KiB mounted over a folder while it lives, for a disk that fills up as a real one
// does. Only the calling thread ever sees it: mount namespaces belong to threads, and this one
// moves into a private copy of its own (unshare(CLONE_NEWNS)) and back again at the end, so that
// neither the rest of the process nor the system see the mount, which goes with the copy.
// Mounting needs root's rights; whyNot() says what was refused.
class TinyFileSystem {
 public:
  explicit TinyFileSystem(const QString &folder) : m_folder(folder.toStdString()) {
    m_mounted = mountOver();
  }
  ~TinyFileSystem() {
    // Going back moves the thread to the root folder too; its working folder is given back.
    if (m_unshared &&
        (::setns(m_ownNamespace, CLONE_NEWNS) != 0 || ::fchdir(m_workingFolder) != 0)) {
      ADD_FAILURE() << "the thread stays in its own mount namespace: " << std::strerror(errno);
    }
    if (m_workingFolder >= 0) ::close(m_workingFolder);
    if (m_ownNamespace >= 0) ::close(m_ownNamespace);
  }
  TinyFileSystem(const TinyFileSystem &) = delete;
  TinyFileSystem &operator=(const TinyFileSystem &) = delete;

  bool isMounted() const { return m_mounted; }
  const std::string &whyNot() const { return m_whyNot; }

  // Takes every byte still free with one file of that name; true once the disk says it is full.
  bool fill(const QString &name) const {
    const std::string path = m_folder + '/' + name.toStdString();
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const std::array<char, 4096> page{};
    while (::write(file, page.data(), page.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(file);
    return full;
  }

 private:
  bool mountOver() {
    m_ownNamespace = ::open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
    m_workingFolder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_ownNamespace < 0 || m_workingFolder < 0) return refused("open");
    if (::unshare(CLONE_NEWNS) != 0) return refused("unshare(CLONE_NEWNS)");
    m_unshared = true;
    // Otherwise the mount would spread back to the namespace that this one copies.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return refused("mount --make-rprivate /");
    }
    if (::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
      return refused("mount -t tmpfs");
    }
    return true;
  }
  bool refused(const char *step) {
    m_whyNot = std::string(step) + ": " + std::strerror(errno);
    return false;
  }

  std::string m_folder;
  int m_ownNamespace = -1;
  int m_workingFolder = -1;
  bool m_unshared = false;
  bool m_mounted = false;
  std::string m_whyNot;
};
