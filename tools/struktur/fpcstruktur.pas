{ Prints the structured statements of every routine of one Pascal source as
  Free Pascal's own parser (fcl-passrc) reads them, one a line:

    KIND LINE ENCLOSING

  KIND is if, case, while, for, repeat, with, try or begin (a begin block that
  stands as a statement of its own in a statement list); LINE is the line of
  its keyword (of its until condition for a repeat, which the diagram places
  by its until); ENCLOSING is the line of the nearest enclosing statement of
  those kinds, or 0 when the statement stands directly in a routine's block.
  Statements outside routines (initialization, a program's main block) and
  those read from include files are left out. The first line of the output is
  "ok", or "error MESSAGE" when the parser gave up on the source; the second
  "lines" and the numbers of the lines on which the parser made any element
  (the lines the compiler reads: an inactive conditional branch has none).

  Usage: fpcstruktur [-Mmode] FILE }
program fpcstruktur;

{$mode objfpc}{$H+}

uses
  SysUtils, Classes, contnrs, pastree, pscanner, pparser;

type
  TEngine = class(TPasTreeContainer)
  public
    function CreateElement(AClass: TPTreeElement; const AName: String;
      AParent: TPasElement; AVisibility: TPasMemberVisibility;
      const ASourceFilename: String; ASourceLinenumber: Integer): TPasElement;
      override;
    function FindElement(const AName: String): TPasElement; override;
  protected
    procedure SetCurrentParser(AValue: TPasParser); override;
  end;

  { An include file that cannot be found reads as empty, so that a unit
    whose includes live elsewhere is still parsed. }
  TNachsichtigerResolver = class(TFileResolver)
  public
    function FindIncludeFile(const AName: string): TLineReader; override;
    function FindResourceFileName(const AFileName: string): String; override;
  end;

  TSammler = class
    Gesehen: TFPHashList;
    Datei: String;
    Zeilen: TStringList;
    procedure Besuche(El: TPasElement; Arg: Pointer);
  end;

var
  { The lines of the main file on which the parser made an element: the
    lines the compiler reads (an inactive conditional branch has none). }
  Gelesen: array[0..(1 shl 17) - 1] of Byte;
  Hauptdatei: String;

function TEngine.CreateElement(AClass: TPTreeElement; const AName: String;
  AParent: TPasElement; AVisibility: TPasMemberVisibility;
  const ASourceFilename: String; ASourceLinenumber: Integer): TPasElement;
begin
  Result := AClass.Create(AName, AParent);
  Result.Visibility := AVisibility;
  Result.SourceFilename := ASourceFilename;
  Result.SourceLinenumber := ASourceLinenumber;
  if ASourceFilename = Hauptdatei then
    Gelesen[(ASourceLinenumber and $FFFFF) div 8] :=
      Gelesen[(ASourceLinenumber and $FFFFF) div 8] or (1 shl (ASourceLinenumber and 7));
end;

function TEngine.FindElement(const AName: String): TPasElement;
begin
  Result := nil;
end;

{ Resources ({$R *.lfm}) are no concern of the structure. }
procedure TEngine.SetCurrentParser(AValue: TPasParser);
begin
  inherited SetCurrentParser(AValue);
  if (AValue <> nil) and (AValue.Scanner <> nil) then
    AValue.Scanner.Options := AValue.Scanner.Options + [po_IgnoreUnknownResource];
end;

function TNachsichtigerResolver.FindResourceFileName(const AFileName: string): String;
begin
  Result := inherited FindResourceFileName(AFileName);
  if Result = '' then
    Result := AFileName;
end;

function TNachsichtigerResolver.FindIncludeFile(const AName: string): TLineReader;
var
  Leer: TStreamLineReader;
begin
  Result := inherited FindIncludeFile(AName);
  if Result = nil then
  begin
    Leer := TStreamLineReader.Create(AName);
    Leer.InitFromString('');
    Result := Leer;
  end;
end;

{ A begin block counts as a statement of its own when it stands in a
  statement list: in another block, a repeat, a try or its handlers, or the
  else part of a case. }
function EigenerBlock(El: TPasElement): Boolean;
var
  P: TPasElement;
begin
  Result := False;
  if not (El is TPasImplBeginBlock) then
    Exit;
  P := El.Parent;
  Result := (P is TPasImplBeginBlock) or (P is TPasImplRepeatUntil) or
    (P is TPasImplTry) or (P is TPasImplTryHandler) or (P is TPasImplCaseElse);
end;

function Art(El: TPasElement): String;
begin
  Result := '';
  if El is TPasImplIfElse then
    Result := 'if'
  else if El is TPasImplCaseOf then
    Result := 'case'
  else if El is TPasImplWhileDo then
    Result := 'while'
  else if El is TPasImplForLoop then
    Result := 'for'
  else if El is TPasImplRepeatUntil then
    Result := 'repeat'
  else if El is TPasImplWithDo then
    Result := 'with'
  else if El is TPasImplTry then
    Result := 'try'
  else if EigenerBlock(El) then
    Result := 'begin';
end;

{ A repeat is placed by its until, as the diagram draws it: its condition's
  line. }
function Zeile(El: TPasElement): Integer;
begin
  if (El is TPasImplRepeatUntil) and (TPasImplRepeatUntil(El).ConditionExpr <> nil) then
  begin
    El := TPasImplRepeatUntil(El).ConditionExpr;
    { A binary expression stands at its operator: its first operand is where
      the condition starts. }
    while True do
      if (El is TBinaryExpr) and (TBinaryExpr(El).left <> nil) then
        El := TBinaryExpr(El).left
      else if (El is TParamsExpr) and (TParamsExpr(El).Value <> nil) then
        El := TParamsExpr(El).Value
      else
        Break;
  end;
  { fcl-passrc may keep the column in the upper bits. }
  Result := El.SourceLinenumber and $FFFFF;
end;

procedure TSammler.Besuche(El: TPasElement; Arg: Pointer);
var
  Schluessel, A: String;
  P: TPasElement;
  Umgebung: Integer;
begin
  if El = nil then
    Exit;
  Schluessel := IntToHex(PtrUInt(El), 16);
  if Gesehen.Find(Schluessel) <> nil then
    Exit;
  Gesehen.Add(Schluessel, El);
  A := Art(El);
  if (A = '') or (El.SourceFilename <> Datei) then
    Exit;
  P := El.Parent;
  Umgebung := -1;
  while P <> nil do
  begin
    if P is TProcedureBody then
    begin
      Umgebung := 0;
      Break;
    end;
    if Art(P) <> '' then
    begin
      Umgebung := Zeile(P);
      Break;
    end;
    P := P.Parent;
  end;
  { Only statements inside a routine count. }
  while (P <> nil) and not (P is TProcedureBody) do
    P := P.Parent;
  if (P = nil) or (Umgebung < 0) then
    Exit;
  Zeilen.Add(Format('%s %d %d', [A, Zeile(El), Umgebung]));
end;

var
  Engine: TEngine;
  Modul: TPasModule;
  Sammler: TSammler;
  Modus, Datei: String;
  i: Integer;
begin
  Modus := '';
  Datei := '';
  for i := 1 to ParamCount do
    if Copy(ParamStr(i), 1, 2) = '-M' then
      Modus := ParamStr(i)
    else
      Datei := ParamStr(i);
  if Datei = '' then
  begin
    WriteLn(StdErr, 'usage: fpcstruktur [-Mmode] FILE');
    Halt(2);
  end;
  DefaultFileResolverClass := TNachsichtigerResolver;
  Engine := TEngine.Create;
  Sammler := TSammler.Create;
  Sammler.Gesehen := TFPHashList.Create;
  Sammler.Zeilen := TStringList.Create;
  Sammler.Datei := Datei;
  Hauptdatei := Datei;
  try
    if Modus <> '' then
      Modul := ParseSource(Engine, ['-Fi' + ExtractFilePath(Datei), Modus, Datei],
        'linux', 'x86_64', [])
    else
      Modul := ParseSource(Engine, ['-Fi' + ExtractFilePath(Datei), Datei],
        'linux', 'x86_64', []);
    Modul.ForEachCall(@Sammler.Besuche, nil);
  except
    on E: Exception do
    begin
      WriteLn('error ', StringReplace(E.Message, LineEnding, ' ', [rfReplaceAll]));
      Halt(0);
    end;
  end;
  WriteLn('ok');
  Write('lines');
  for i := 0 to High(Gelesen) * 8 + 7 do
    if Gelesen[i div 8] and (1 shl (i and 7)) <> 0 then
      Write(' ', i);
  WriteLn;
  for i := 0 to Sammler.Zeilen.Count - 1 do
    WriteLn(Sammler.Zeilen[i]);
end.
