; The setup program of Vornaly for Windows, made by build.sh with
;   makensis -DVERSION=1.0 -DSTAGE=<folder of the program's files> -DOUTFILE=<setup.exe>
;
; It installs the program into its own folder and asks for the working
; folder (class lists, bor6.bmp, the results files), C:\Vornaly unless told
; otherwise; a folder on the school's server is given as \\server\share\folder
; or on a mapped drive. Silent installation for a school's administrator:
;   Vornaly-1.0-setup.exe /S /FOLDER=\\server\vornaly [/D=C:\Program Files\Vornaly]
; (/D, when given, comes last). The uninstaller removes the program and
; leaves the working folder with every result in it.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include x64.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vornaly"
!define SETTINGS_FILE "vornaly.conf"

Name "Vornaly ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Vornaly"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Vornaly ${VERSION}"

Var WorkFolder

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY

; The second folder page asks for the working folder.
!define MUI_PAGE_HEADER_TEXT "Працоўная папка"
!define MUI_PAGE_HEADER_SUBTEXT "Дзе ляжаць спісы класаў і куды запісваюцца вынікі."
!define MUI_DIRECTORYPAGE_TEXT_TOP "Тут тэст чытае спісы класаў (*.kl) і малюнак bor6.bmp і запісвае вынікі кожнага камп'ютара і файл Protokol. Кожны ўліковы запіс вучня павінен мець дазвол запісваць у гэтую папку. Узоры спісаў класаў і малюнак капіруюцца толькі туды, дзе іх яшчэ няма.$\r$\nПапка на школьным серверы:  \\сервер\рэсурс\папка  або  S:\папка"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Працоўная папка"
!define MUI_DIRECTORYPAGE_VARIABLE $WorkFolder
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowWorkFolderPage
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CheckWorkFolder
!insertmacro MUI_PAGE_DIRECTORY

!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Belarusian"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_BELARUSIAN} "ProductName" "Vornaly"
VIAddVersionKey /LANG=${LANG_BELARUSIAN} "FileDescription" "Тэст па фізіцы для 9 класа: вектары"
VIAddVersionKey /LANG=${LANG_BELARUSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_BELARUSIAN} "LegalCopyright" "School physics department"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "Vornaly патрабуе 64-бітнай Windows." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    ; The folder of an earlier installation, then the one given, then C:\Vornaly.
    StrCpy $WorkFolder "C:\Vornaly"
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "WorkFolder"
    ${If} $0 != ""
        StrCpy $WorkFolder $0
    ${EndIf}
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/FOLDER=" $0
    ${IfNot} ${Errors}
    ${AndIf} $0 != ""
        StrCpy $WorkFolder $0
    ${EndIf}
FunctionEnd

; The space the program takes is the first page's matter, not the working
; folder's: its two lines of disk space are hidden here.
Function ShowWorkFolderPage
    FindWindow $0 "#32770" "" $HWNDPARENT
    GetDlgItem $1 $0 1023
    ShowWindow $1 ${SW_HIDE}
    GetDlgItem $1 $0 1024
    ShowWindow $1 ${SW_HIDE}
FunctionEnd

; The working folder lies outside the program's folder, which the
; uninstaller empties.
Function CheckWorkFolder
    StrLen $0 $INSTDIR
    StrCpy $1 $WorkFolder $0
    ${If} $1 == $INSTDIR
        MessageBox MB_ICONEXCLAMATION "Працоўная папка не можа ляжаць у папцы праграмы $INSTDIR." /SD IDOK
        Abort
    ${EndIf}
FunctionEnd

; Copies a sample into the working folder unless a file of that name is there.
!macro SampleUnlessThere name
    ${IfNot} ${FileExists} "$WorkFolder\${name}"
        CopyFiles /SILENT "$INSTDIR\demo\${name}" "$WorkFolder\${name}"
    ${EndIf}
!macroend

Section "Vornaly"
    SetShellVarContext all
    ${If} ${Silent}
        Call CheckWorkFolder
    ${EndIf}
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"

    ; The starter reads the working folder from here (UTF-16 with its mark).
    FileOpen $0 "$INSTDIR\${SETTINGS_FILE}" w
    FileWriteWord $0 0xFEFF
    FileWriteUTF16LE $0 "# Працоўная папка тэсту; яе мяняе новае ўсталяванне з /FOLDER=.$\r$\n"
    FileWriteUTF16LE $0 "folder = $WorkFolder$\r$\n"
    FileClose $0

    ClearErrors
    CreateDirectory "$WorkFolder"
    ${IfNot} ${FileExists} "$WorkFolder\*.*"
        MessageBox MB_ICONEXCLAMATION "Не ўдалося стварыць працоўную папку $WorkFolder. Праграма ўсталявана; стварыце папку і ўсталюйце праграму зноў." /SD IDOK
    ${Else}
        ; Class lists only into a folder that holds none yet: a school's own
        ; lists are never joined by the samples.
        FindFirst $0 $1 "$WorkFolder\*.kl"
        FindClose $0
        ${If} $1 == ""
            !insertmacro SampleUnlessThere "9a.kl"
            !insertmacro SampleUnlessThere "9b.kl"
            !insertmacro SampleUnlessThere "9v.kl"
        ${EndIf}
        !insertmacro SampleUnlessThere "bor6.bmp"
    ${EndIf}

    CreateDirectory "$SMPROGRAMS\Vornaly"
    SetOutPath "$WorkFolder"
    CreateShortcut "$SMPROGRAMS\Vornaly\Vornaly.lnk" "$INSTDIR\vornaly-start.exe" "" "$INSTDIR\vornaly.exe" 0 \
        SW_SHOWNORMAL "" "Тэст па фізіцы для 9 класа: вектары"
    CreateShortcut "$SMPROGRAMS\Vornaly\Vornaly — класны ліст.lnk" "$INSTDIR\vornaly-start.exe" "--sheet" \
        "$INSTDIR\vornaly.exe" 0 SW_SHOWNORMAL "" "Вынікі ўсіх камп'ютараў і спісы класаў на адной старонцы"
    SetOutPath "$INSTDIR"

    WriteUninstaller "$INSTDIR\uninstall.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Vornaly"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "School physics department"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vornaly.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "WorkFolder" "$WorkFolder"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; $R0: the first of the program's programs that is running (Windows keeps
; a running program's file open, so it cannot be written), or "".
!macro RunningProgram file
    ${If} $R0 == ""
    ${AndIf} ${FileExists} "$INSTDIR\${file}"
        ClearErrors
        FileOpen $R1 "$INSTDIR\${file}" a
        ${If} ${Errors}
            StrCpy $R0 "${file}"
        ${Else}
            FileClose $R1
        ${EndIf}
    ${EndIf}
!macroend

; The computer's spool of records not yet written into a shared folder: on
; this computer's disk, outside every profile (a mandatory or temporary
; profile is wiped at log-off). Each account makes a folder of its own in
; it; only SYSTEM, the administrators and the folder's maker reach into it.
Section "Spool"
    SetShellVarContext all
    CreateDirectory "$APPDATA\Vornaly\spool"
    nsExec::Exec '"$SYSDIR\icacls.exe" "$APPDATA\Vornaly\spool" /inheritance:r /grant:r *S-1-5-18:(OI)(CI)F *S-1-5-32-544:(OI)(CI)F *S-1-5-32-545:(AD,RD,X,RA) *S-1-3-0:(OI)(CI)(IO)F'
    Pop $0
SectionEnd

; Removes the program's folder and its menu entries; the working folder and
; its results stay as they are. A running program's files cannot be
; removed: it must be closed first, and the uninstaller, its key and the
; menu entries stay until every file of the program is gone.
Section "Uninstall"
    SetShellVarContext all
    SetRegView 64
    retry:
    StrCpy $R0 ""
    !insertmacro RunningProgram "vornaly.exe"
    !insertmacro RunningProgram "vornaly-start.exe"
    !insertmacro RunningProgram "vornaly-sheet.exe"
    ${If} $R0 != ""
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Vornaly працуе на гэтым камп'ютары ($R0), і пакуль ён працуе, яго файлы нельга выдаліць. Закрыйце праграму і паспрабуйце зноў." /SD IDCANCEL IDRETRY retry
        SetErrorLevel 2
        Abort "Vornaly працуе: праграма не выдалена."
    ${EndIf}

    ; Only what the setup program put there, in case the folder was shared.
    Delete "$INSTDIR\vornaly.exe"
    Delete "$INSTDIR\vornaly-start.exe"
    Delete "$INSTDIR\vornaly-sheet.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\${SETTINGS_FILE}"
    Delete "$INSTDIR\*.txt"
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\styles"
    RMDir /r "$INSTDIR\demo"
    ${If} ${FileExists} "$INSTDIR\vornaly*.exe"
    ${OrIf} ${FileExists} "$INSTDIR\*.dll"
    ${OrIf} ${FileExists} "$INSTDIR\platforms\*.*"
    ${OrIf} ${FileExists} "$INSTDIR\styles\*.*"
        MessageBox MB_ICONSTOP "Не ўсе файлы праграмы ўдалося выдаліць з $INSTDIR. Закрыйце Vornaly і выдаліце праграму зноў." /SD IDOK
        SetErrorLevel 2
        Abort "Не ўсе файлы праграмы выдалены."
    ${EndIf}

    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Vornaly\Vornaly.lnk"
    Delete "$SMPROGRAMS\Vornaly\Vornaly — класны ліст.lnk"
    RMDir "$SMPROGRAMS\Vornaly"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
