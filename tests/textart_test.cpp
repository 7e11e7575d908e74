/*
 * Checks which byte strings siehtBinaerAus takes for binary, and that bytes after the first
 * Textprobe ones do not count.
 */
#include "platform/textart.h"

#include <gtest/gtest.h>

#include <string>

TEST(Textart, TextPassesBinaryIsNamed) {
    struct Fall {
        const char* name;
        std::string bytes;
        bool binaer;
    };
    // The literal is split because E would be read as a further hex digit of \x7F.
    std::string elf("\x7F"
                    "ELF\x02\x01\x01",
                    7);
    elf += std::string(200, '\0');
    std::string steuer;
    // Bytes 1 to 8 only, so no tab, LF or CR.
    for (int i = 0; i < 300; ++i)
        steuer += static_cast<char>(1 + i % 8);
    steuer += "some text between";
    // The length 15 keeps the NULs: 11 characters and four of them, then ten and five.
    const Fall faelle[] = {
        {"empty", "", false},
        {"Pascal with CR LF", "program P;\r\nbegin\r\n\tWriteLn('x');\r\nend.\r\n", false},
        {"Windows-1252 and UTF-8 letters", "{ \xE4\xF6\xFC \xC3\xA4 }\nbegin end.\n", false},
        {"a form feed and a few NULs", std::string("begin\f end.\0\0\0\0", 15), false},
        {"five NULs", std::string("begin\0\0\0\0\0 end.", 15), true},
        {"an ELF header", elf, true},
        {"mostly control bytes", steuer, true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(siehtBinaerAus(f.bytes), f.binaer) << f.name;
}

TEST(Textart, OnlyTheStartIsJudged) {
    std::string text(Textprobe, 'a');
    EXPECT_FALSE(siehtBinaerAus(text + std::string(1000, '\0')));
    EXPECT_TRUE(siehtBinaerAus(std::string(1000, '\0') + text));
}
