#pragma once
// The lowest layer of the walls project: plain C++.
int LowValue();
