#pragma once

#include <QString>

// Where character files are looked for and what they are called, as the
// desktop expects: start where the user last was, never in a folder the user
// may not write to.
namespace vantorel {

// The folder a file dialog opens in: the folder of `currentFile` when there is
// one and it still exists; else `lastFolder` when it is still a folder; else
// `programDirectory` when the user may write there (a program installed for
// every user lives where nobody but the administrator may); else the user's
// documents folder, or home when there is none.
QString StartFolder(const QString& currentFile, const QString& lastFolder, const QString& programDirectory);

// Whether `c` may not stand in a file name on common file systems: a slash
// separates folders, and the rest are refused by FAT, NTFS or shells.
bool IsForbiddenInFileName(QChar c);

// The name the save dialog proposes: the current file's name; else the
// character's name with ".chr", without the characters a file name cannot
// hold on common file systems; empty when nothing is left of either.
QString ProposedFileName(const QString& currentFile, const QString& characterName);

} // namespace vantorel
