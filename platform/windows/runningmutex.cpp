// A named mutex that exists for as long as any copy of the program runs, so
// that its installer and uninstaller can see a running copy (OpenMutexW on
// the same name, see dist/windows/installer.nsi) and never replace or delete
// files in use. It belongs to the executable alone, not to its libraries, and
// is made before main(): a copy that only shows its "already running" message
// or its command-line answer still has the program's files open. Nobody owns
// or waits for it; Windows removes it once the last copy holding it has ended,
// however that copy ended.
#include <windows.h>

namespace {

[[maybe_unused]] const HANDLE runningMutex = CreateMutexW(nullptr, FALSE, L"Local\\ZOVuruZivizudeza");

} // namespace
