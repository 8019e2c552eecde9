// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

// A prepared lesson as a file: the parameter window's seven texts as typed, what the graph
// window showed, and the reference kept beside the drawing. UTF-8 JSON of the form
// {"format": "spettro-session", "version": 1, "fields": {...}, "view": {...}, "reference": {...}},
// in which members this version does not know are ignored, so that later versions may add some.

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

#include "engine/analysis_limits.h"
#include "session/session_fields.h"

namespace session {

inline constexpr int SessionVersion = 1;

// The part of an axis shown, in the analysis's units (periods of the trace, harmonics of the
// spectrum), lo below hi.
struct ShownRange {
  double lo = 0;
  double hi = 0;
  bool operator==(const ShownRange &) const = default;
};

// The graph window's switches and zoom, and the language chosen; all off, or none, in a session
// saved with no graph window.
struct SessionView {
  bool drawing = false;  // whether the graph window was open with a drawing
  bool envelope = false;
  bool reconstruction = false;
  bool decibels = false;
  bool axes = false;
  bool fitToWindow = false;
  std::optional<ShownRange> periodsShown = std::nullopt;
  std::optional<ShownRange> harmonicsShown = std::nullopt;
  bool phase = false;
  bool centredPhase = false;
  QString language = {};  // empty when none was chosen
  bool operator==(const SessionView &) const = default;
};

// The parameters of the drawing kept as the reference, from which it is analysed again.
struct SessionReference {
  Module1::AnalysisParameters parameters;
  double frequencyHz = 0;
  double periodCount = 0;
  bool operator==(const SessionReference &) const = default;
};

struct Session {
  FieldTexts fields = {};
  SessionView view = {};
  std::optional<SessionReference> reference = std::nullopt;
  bool operator==(const Session &) const = default;
};

// The longest field text that a session may hold.
inline constexpr qsizetype MaxFieldTextLength = 1000;

// Why a file is not a session that this version can open, in the user's words.
struct SessionRefusal {
  QString message;
};

// The session in the bytes, or the one reason why they are not one: not JSON, another format,
// a newer version, a member missing or of another type, a field text too long or holding a
// control character, a reference beyond the graphs command's limits.
std::variant<Session, SessionRefusal> parseSession(const QByteArray &bytes);

// The session as the bytes of its file, which parseSession reads back to the same session.
QByteArray sessionBytes(const Session &session);

}  // namespace session
