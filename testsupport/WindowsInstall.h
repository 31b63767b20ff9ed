// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// Where the Windows installer puts the game, as the installer tests look for it in a Wine
// prefix: paths below drive C:, and the uninstall entry's registry key.
namespace WindowsInstall {

inline const QString InstallDir = QStringLiteral("Program Files/Futam");
inline const QString Shortcut
    = QStringLiteral("ProgramData/Microsoft/Windows/Start Menu/Programs/Futam/Futam.lnk");
inline const QString UninstallKey
    = QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Futam");

} // namespace WindowsInstall
