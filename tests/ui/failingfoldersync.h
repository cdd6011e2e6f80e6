#pragma once

// Makes the disk refuse to confirm folders, as a failing disk or a network
// file system may: while set, fsync() of a folder fails with an input/output
// error, and every other fsync() goes to the system. The program's file layer
// is linked into each test statically, so its calls come to the fsync() of
// failingfoldersync.cpp, which the test must list among its sources.
void SetFolderSyncFails(bool fails);
