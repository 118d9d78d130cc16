// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form's face on Windows. "MS Sans Serif" is a bitmap font there, which
// Qt would take as it is (a substitute only stands in for a missing face) and
// which does not scale on a screen of higher pixel density; Windows itself
// draws its dialogs in the TrueType "Microsoft Sans Serif" in its place.

#include <QObject>
#include <QString>
#include <QStringList>

namespace platform {

// The face that draws the form's "MS Sans Serif" among the installed
// families: "Microsoft Sans Serif", else "Liberation Sans" (Wine), else an
// empty string, when the form keeps its own face.
QString windowsFormFace(const QStringList& families);

// Gives every widget whose own font names `from` the face `to` instead, at
// the moment the font is set, so that sizes measured from it later (labels
// sized to their captions) already use the new face.
class FormFaceFilter : public QObject {
public:
    FormFaceFilter(QString from, QString to, QObject* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_from;
    QString m_to;
};

// On Windows, installs the filter on the application for the form's face.
void installWindowsFormFace();

} // namespace platform
