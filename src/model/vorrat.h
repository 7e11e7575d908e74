#pragma once
// Storage for the elements of diagrams. A capture creates (and drops) hundreds
// of thousands of small objects; inside a TVorratsBereich they come from a
// store of large blocks owned by that capture, in creation order, so that a
// document's elements lie together in memory as they are walked. The store
// is freed when its last element is destroyed. Outside a capture, and in
// builds with the address sanitizer (which must watch every element), they
// come from the general heap.
#include <cstddef>

void vorratZurueck(void* p, std::size_t groesse) noexcept;

// Objects from vorratHolen are aligned for pointers, not more.
void* vorratHolen(std::size_t groesse);

// Asked by the constructor of an object at element: whether element is the
// address vorratHolen handed out last on this thread (so the object was made
// with it, not on the stack or inside another object).
bool vorratGeholt(const void* element);

// Room for n bytes (at most 1024, no alignment) that live as long as the
// store of the object at element, which vorratHolen made; nullptr when that
// object does not lie in a store (the caller takes the heap then).
char* vorratText(const void* element, std::size_t n);
// Gives the end of the newest room p of alt bytes for the same element back,
// keeping neu bytes: room taken for the longest text that may come, before
// the text is known.
void vorratTextKuerzen(const void* element, char* p, std::size_t alt, std::size_t neu);

// Stores take their blocks as huge pages where the process says so (see
// grosseSeitenNutzen in platform/grossblock.h).

// While it lives, elements created on this thread come from a new store.
// A small store (one of many that a capture fills side by side) takes
// ordinary blocks of a quarter of the size whatever the process says.
class TVorratsBereich {
  public:
    explicit TVorratsBereich(bool klein = false);
    ~TVorratsBereich();
    TVorratsBereich(const TVorratsBereich&) = delete;
    TVorratsBereich& operator=(const TVorratsBereich&) = delete;

  private:
    void* vorher_;
};
