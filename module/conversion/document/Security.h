// Passwords and permissions: from an automation client into the settings, and from the settings into the
// document.
#pragma once

#include "runtime/folium/api/Handles.h"

namespace sheetwright {

class IUiSecuritySettings;
class IUiSettings;

/// True when a password is required and not empty.
bool IsSecurityWanted(const IUiSettings& settings);

/// Has the document encrypted when it is saved, if security is wanted. A failure is raised in the caller's
/// library frame, so that a document which should be protected is never saved without.
void ConfigureDocumentSecurity(folium::Document* document, const IUiSettings& settings);

/// Copies the client's choices. Does nothing when either object is missing.
void ApplySecuritySettings(const IUiSettings& settings, IUiSecuritySettings* client);

} // namespace sheetwright
