#pragma once

// The width in points of the box grid's rules, shared with the rules of the arithmetic diagrams.
namespace engine {

double gridLineWidth();

} // namespace engine
