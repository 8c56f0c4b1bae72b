#pragma once

// Qt derives a missing runtime folder from the temporary folder, and when
// TMPDIR names a folder that does not exist it ends up with "/runtime-<user>"
// at the filesystem root, which it creates where it may (as root). Called
// before the QApplication, this points TMPDIR at a temporary folder that
// exists: /tmp, or one of the program's own in the user's cache folder.
void repairTemporaryFolder();
