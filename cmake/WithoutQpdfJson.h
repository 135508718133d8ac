// qpdf 11.3 destroys a vector of its JSON class before that class is complete, which clang refuses in
// C++20. Nothing here uses the class, so its name stands in for its header.
#pragma once

#define JSON_HH
class JSON;
