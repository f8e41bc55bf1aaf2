// The six items and their effects.
#pragma once

void UseItm(int slot);
