#pragma once
// The stand-in platform's plain face: no Qt type.
int WindowCount();
