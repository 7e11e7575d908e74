#pragma once
// The fixed messages the user must see, shown through the message sink:
// 1 no memory, 2 a body not terminated, 3 a bad request to the source buffer,
// 6 an installation file missing. Other numbers show nothing.
void Fehlermeldung(int Nr);
