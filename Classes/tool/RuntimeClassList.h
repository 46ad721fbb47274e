#pragma once

/// Registers every effect and logic class of the tool runtime by its name, once; later calls do nothing.
/// The library does it while it loads, so a tool table never finds the registry empty.
void registerToolRuntimeClasses();
