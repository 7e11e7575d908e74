{ Demo unit of Veltrano.

  A small stock-keeping unit: articles are kept in a list, booked in and out,
  valued and written to a report. The unit uses every kind of statement and
  declaration the structure diagram shows, so that a printout of this file
  shows all of its figures. }

unit Demo;

interface

uses
  SysUtils, Classes;

const
  MaxArtikel = 500;
  Waehrung = 'EUR';
  Mindestbestand = 10;

type
  TWarengruppe = (wgRohstoff, wgHalbzeug, wgFertigware, wgHandelsware);

  TBuchungsart = (baZugang, baAbgang, baInventur);

  TArtikel = record
    Nummer: Integer;
    Bezeichnung: string[40];
    Gruppe: TWarengruppe;
    Bestand: Integer;
    Preis: Currency;
  end;

  PArtikel = ^TArtikel;

  EBestandsfehler = class(Exception);

  TLager = class(TObject)
  private
    FArtikel: array[1..MaxArtikel] of TArtikel;
    FAnzahl: Integer;
    FProtokoll: TStringList;
    function GetArtikel(Index: Integer): TArtikel;
  public
    constructor Create;
    destructor Destroy; override;
    procedure Aufnehmen(const A: TArtikel);
    procedure Buchen(Nummer, Menge: Integer; Art: TBuchungsart);
    function Suche(Nummer: Integer): Integer;
    function Gesamtwert: Currency;
    procedure Sortieren;
    property Anzahl: Integer read FAnzahl;
    property Artikel[Index: Integer]: TArtikel read GetArtikel; default;
  end;

var
  Hauptlager: TLager;
  Buchungen: Integer;

function Gruppenname(G: TWarengruppe): string;
function Pruefziffer(Nummer: Integer): Integer;
procedure Bericht(Lager: TLager; Ziel: TStrings);
procedure Nachbestellen(Lager: TLager; Liste: TStrings);

implementation

const
  Trennlinie = '----------------------------------------';

var
  LetzterFehler: string;

procedure Protokolliere(const Text: string); forward;

{ Names of the article groups as they appear in the report. }
function Gruppenname(G: TWarengruppe): string;
begin
  case G of
    wgRohstoff: Result := 'Raw material';
    wgHalbzeug: Result := 'Semi-finished';
    wgFertigware: Result := 'Finished goods';
  else
    Result := 'Merchandise';
  end;
end;

{ Check digit of an article number: weighted digit sum modulo 11, where the
  remainder 10 is written as 0. }
function Pruefziffer(Nummer: Integer): Integer;
var
  Summe, Gewicht, Rest: Integer;
begin
  Summe := 0;
  Gewicht := 2;
  Rest := Abs(Nummer);
  while Rest > 0 do
  begin
    Summe := Summe + (Rest mod 10) * Gewicht;
    Rest := Rest div 10;
    Inc(Gewicht);
    if Gewicht > 7 then
      Gewicht := 2;
  end;
  Result := 11 - Summe mod 11;
  if Result >= 10 then
    Result := 0;
end;

{ Swaps the two bytes of a word, as the scales of the goods receipt send
  their readings with the high byte first. }
function Tausche16(Wert: Word): Word;
asm
  XCHG AL, AH
end;

{ TLager }

constructor TLager.Create;
begin
  inherited Create;
  FAnzahl := 0;
  FProtokoll := TStringList.Create;
end;

destructor TLager.Destroy;
begin
  FProtokoll.Free;
  inherited Destroy;
end;

function TLager.GetArtikel(Index: Integer): TArtikel;
begin
  if (Index < 1) or (Index > FAnzahl) then
    raise EBestandsfehler.CreateFmt('No article at position %d', [Index]);
  Result := FArtikel[Index];
end;

procedure TLager.Aufnehmen(const A: TArtikel);
begin
  if FAnzahl >= MaxArtikel then
    raise EBestandsfehler.Create('The stock list is full');
  Inc(FAnzahl);
  FArtikel[FAnzahl] := A;
  Protokolliere('New article ' + IntToStr(A.Nummer));
end;

function TLager.Suche(Nummer: Integer): Integer;
var
  Links, Rechts, Mitte: Integer;
begin
  Result := 0;
  Links := 1;
  Rechts := FAnzahl;
  while (Links <= Rechts) and (Result = 0) do
  begin
    Mitte := (Links + Rechts) div 2;
    if FArtikel[Mitte].Nummer = Nummer then
      Result := Mitte
    else if FArtikel[Mitte].Nummer < Nummer then
      Links := Mitte + 1
    else
      Rechts := Mitte - 1;
  end;
end;

procedure TLager.Buchen(Nummer, Menge: Integer; Art: TBuchungsart);
var
  I: Integer;

  procedure Abbuchen(var A: TArtikel);
  begin
    if A.Bestand < Menge then
      raise EBestandsfehler.CreateFmt('Only %d pieces of %d in stock',
        [A.Bestand, A.Nummer]);
    A.Bestand := A.Bestand - Menge;
  end;

begin
  I := Suche(Nummer);
  if I = 0 then
  begin
    LetzterFehler := 'Unknown article ' + IntToStr(Nummer);
    Exit;
  end;
  with FArtikel[I] do
  begin
    case Art of
      baZugang:
        Bestand := Bestand + Menge;
      baAbgang:
        Abbuchen(FArtikel[I]);
      baInventur:
        begin
          Protokolliere(Format('Inventory of %d: %d instead of %d',
            [Nummer, Menge, Bestand]));
          Bestand := Menge;
        end;
    end;
  end;
  Inc(Buchungen);
end;

function TLager.Gesamtwert: Currency;
var
  I: Integer;
begin
  Result := 0;
  for I := 1 to FAnzahl do
    with FArtikel[I] do
      Result := Result + Bestand * Preis;
end;

{ Sorts the articles by number, so that Suche can halve the list. }
procedure TLager.Sortieren;
var
  I, J: Integer;
  Getauscht: Boolean;

  procedure Tausche(var A, B: TArtikel);
  var
    Hilf: TArtikel;
  begin
    Hilf := A;
    A := B;
    B := Hilf;
  end;

begin
  J := FAnzahl;
  repeat
    Getauscht := False;
    for I := 1 to J - 1 do
      if FArtikel[I].Nummer > FArtikel[I + 1].Nummer then
      begin
        Tausche(FArtikel[I], FArtikel[I + 1]);
        Getauscht := True;
      end;
    Dec(J);
  until not Getauscht or (J <= 1);
end;

{ Writes one line per article and a total, grouped by article group. }
procedure Bericht(Lager: TLager; Ziel: TStrings);
var
  G: TWarengruppe;
  I, Zeilen: Integer;
  Summe: Currency;

  function Zeile(const A: TArtikel): string;

    function Rechtsbuendig(const S: string; Breite: Integer): string;
    begin
      Result := S;
      while Length(Result) < Breite do
        Result := ' ' + Result;
    end;

  begin
    Result := Rechtsbuendig(IntToStr(A.Nummer), 6) + '  ' + A.Bezeichnung +
      Rechtsbuendig(IntToStr(A.Bestand), 8) +
      Rechtsbuendig(FormatFloat('0.00', A.Preis), 10) + ' ' + Waehrung;
  end;

begin
  Ziel.BeginUpdate;
  try
    Ziel.Clear;
    Zeilen := 0;
    for G := Low(TWarengruppe) to High(TWarengruppe) do
    begin
      Summe := 0;
      Ziel.Add(Gruppenname(G));
      Ziel.Add(Trennlinie);
      for I := 1 to Lager.Anzahl do
        if Lager[I].Gruppe = G then
        begin
          Ziel.Add(Zeile(Lager[I]));
          Summe := Summe + Lager[I].Bestand * Lager[I].Preis;
          Inc(Zeilen);
        end;
      Ziel.Add(Format('%40s %10.2f %s', ['Total', Summe, Waehrung]));
      Ziel.Add('');
    end;
    if Zeilen = 0 then
      Ziel.Add('The stock is empty.')
    else
      Ziel.Add(Format('%d articles, value %.2f %s',
        [Zeilen, Lager.Gesamtwert, Waehrung]));
  finally
    Ziel.EndUpdate;
  end;
end;

{ Lists every article whose stock fell below the minimum, counting down
  from the last one so that the newest articles come first. }
procedure Nachbestellen(Lager: TLager; Liste: TStrings);
var
  I, Fehlmenge: Integer;
  A: TArtikel;
begin
  for I := Lager.Anzahl downto 1 do
  begin
    try
      A := Lager[I];
      Fehlmenge := Mindestbestand - A.Bestand;
      if Fehlmenge > 0 then
        Liste.Add(Format('%d x %s (check digit %d)',
          [Fehlmenge, A.Bezeichnung, Pruefziffer(A.Nummer)]));
    except
      on E: EBestandsfehler do
        Protokolliere('Reorder list: ' + E.Message);
      on E: EConvertError do
      begin
        LetzterFehler := E.Message;
        Protokolliere('Bad number: ' + E.Message);
      end;
    else
      raise;
    end;
  end;
end;

{ Reads article lines of the form number;name;group;stock;price. }
procedure Einlesen(Lager: TLager; const Dateiname: string);
var
  Datei: TextFile;
  Zeile: string;
  Felder: TStringList;
  A: TArtikel;
  Nr: Integer;
begin
  AssignFile(Datei, Dateiname);
  Reset(Datei);
  Felder := TStringList.Create;
  try
    Felder.Delimiter := ';';
    Felder.StrictDelimiter := True;
    Nr := 0;
    while not Eof(Datei) do
    begin
      ReadLn(Datei, Zeile);
      Inc(Nr);
      Zeile := Trim(Zeile);
      if (Zeile = '') or (Zeile[1] = '#') then
        Continue;
      Felder.DelimitedText := Zeile;
      if Felder.Count <> 5 then
      begin
        Protokolliere(Format('Line %d: %d fields instead of 5',
          [Nr, Felder.Count]));
        Continue;
      end;
      try
        A.Nummer := StrToInt(Felder[0]);
        A.Bezeichnung := Felder[1];
        A.Gruppe := TWarengruppe(StrToInt(Felder[2]));
        A.Bestand := StrToInt(Felder[3]);
        A.Preis := StrToCurr(Felder[4]);
        Lager.Aufnehmen(A);
      except
        on E: EConvertError do
          Protokolliere(Format('Line %d: %s', [Nr, E.Message]));
      end;
    end;
  finally
    Felder.Free;
    CloseFile(Datei);
  end;
  Lager.Sortieren;
end;

procedure Protokolliere(const Text: string);
begin
  if Hauptlager <> nil then
    Hauptlager.FProtokoll.Add(FormatDateTime('hh:nn:ss', Now) + '  ' + Text);
end;

initialization
  Buchungen := 0;
  LetzterFehler := '';
  Hauptlager := TLager.Create;

finalization
  Hauptlager.Free;
  Hauptlager := nil;

end.
