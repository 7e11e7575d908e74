#pragma once
// Progress of a long command-line run on stderr, only when stderr is a
// terminal: one line rewritten in place. In a pipe or a file nothing of it
// is written, so scripts read only the messages.
#include "platform/drucker.h"
#include "platform/fortschritt.h"
#include "platform/meldung.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

// The progress line; messages shown meanwhile take the line and the
// progress follows below them.
class TFortschrittszeile {
  public:
    TFortschrittszeile() : aktiv_(::isatty(2) == 1) {}
    ~TFortschrittszeile() {
        if (gezeigt_) std::fputc('\n', stderr);
    }
    TFortschrittszeile(const TFortschrittszeile&) = delete;
    TFortschrittszeile& operator=(const TFortschrittszeile&) = delete;

    void zeige(const std::string& text) {
        if (!aktiv_) return;
        std::fprintf(stderr, "\r\x1b[K%s", text.c_str());
        std::fflush(stderr);
        gezeigt_ = true;
    }
    void melde(const std::vector<std::string>& texte) {
        if (texte.empty()) return;
        loesche();
        for (const std::string& t : texte)
            Meldungsziel().zeige(TMeldungsArt::Fehler, t);
    }
    // Takes the line away again.
    void loesche() {
        if (gezeigt_) std::fputs("\r\x1b[K", stderr);
        gezeigt_ = false;
    }

  private:
    bool aktiv_;
    bool gezeigt_ = false;
};

// The progress of the run over one source: what is being done to it ("NAME:
// reading 40%", "NAME: page 120"), at most ten times a second, its line gone
// at the end. Messages shown on this thread meanwhile take the line first,
// and the line follows below them.
// It is the capture's progress bar; a print job shows its sheets through a
// TBlattanzeige.
class TQuellfortschritt : public TFortschritt, private TMeldungsziel {
  public:
    explicit TQuellfortschritt(std::string name)
        : name_(std::move(name)), vorher_(Meldungsziel()), wahl_(*this) {}
    ~TQuellfortschritt() override { zeile_.loesche(); }
    TQuellfortschritt(const TQuellfortschritt&) = delete;
    TQuellfortschritt& operator=(const TQuellfortschritt&) = delete;

    // What is done now, shown at once.
    void phase(const std::string& was) {
        text_ = name_ + ": " + was;
        zeile_.zeige(text_);
        zuletzt_ = Uhr::now();
    }
    void setzePosition(int pos) override {
        if (bald()) phase("reading " + std::to_string(pos) + "%");
    }
    void zeige() override {}
    // The capture is done; the screen geometry follows.
    void verberge() override { phase("measuring"); }

    // A printer that hands everything on to ziel and shows each sheet begun.
    class TBlattanzeige : public TDrucker {
      public:
        TBlattanzeige(TDrucker& ziel, TQuellfortschritt& fortschritt)
            : ziel_(ziel), fortschritt_(fortschritt) {}
        void setTitle(const std::string& titel) override { ziel_.setTitle(titel); }
        void beginDoc() override {
            ziel_.beginDoc();
            blaetter_ = 1;
            fortschritt_.phase("page 1");
        }
        void newPage() override {
            ziel_.newPage();
            ++blaetter_;
            if (fortschritt_.bald()) fortschritt_.phase("page " + std::to_string(blaetter_));
        }
        void endDoc() override {
            fortschritt_.phase("writing");
            ziel_.endDoc();
        }
        void abortDoc() override { ziel_.abortDoc(); }
        void beschrifteSeite(const TSeitenbeschriftung& b) override { ziel_.beschrifteSeite(b); }
        void verweiseAuf(const TSeitenverweis& v) override { ziel_.verweiseAuf(v); }
        const std::string& fehler() const override { return ziel_.fehler(); }
        Canvas& canvas() override { return ziel_.canvas(); }
        int horzSizeMM() const override { return ziel_.horzSizeMM(); }
        int vertSizeMM() const override { return ziel_.vertSizeMM(); }

      private:
        TDrucker& ziel_;
        TQuellfortschritt& fortschritt_;
        int blaetter_ = 0;
    };

  private:
    using Uhr = std::chrono::steady_clock;
    bool bald() const { return Uhr::now() - zuletzt_ >= std::chrono::milliseconds(100); }
    void zeige(TMeldungsArt art, const std::string& text) override {
        zeile_.loesche();
        vorher_.zeige(art, text);
        if (!text_.empty()) zeile_.zeige(text_);
    }

    TFortschrittszeile zeile_;
    std::string name_;
    TMeldungsziel& vorher_;
    const TMeldungszielWahl wahl_;
    Uhr::time_point zuletzt_{};
    std::string text_; // shown last
};
