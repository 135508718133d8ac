// The module's pull-down menu, toolbar and ribbon. The commands work without them, so nothing here
// reports a failure.
#pragma once

namespace sheetwright {

/// Unloads the menu group that an earlier load of the module has left in the host.
void UnloadStaleMenuGroup();

/// Has the server write the menu file and the icons, loads them into the host and queues the ribbon.
void InstallMenus();

/// Disables the batch entry while the host is forced to hold one drawing at a time.
void DisableMenuEntryForSdi();

/// False when an application forces that on the host.
bool CanSwitchToMultiDocument();

} // namespace sheetwright
