; The Windows installer: the program, a Start-menu shortcut, the licence and an uninstaller
; registered with the system, per user or for all users. /S installs and uninstalls silently;
; /CurrentUser and /AllUsers choose the mode without asking.
; makensis -DVERSION=... -DPUBLISHER=... -DPROGRAM=... -DLICENSE=... -DOUTPUT=... complexcalc.nsi
; A 64-bit installer for a 64-bit program: it sees the 64-bit folders and registry.
Target amd64-unicode
SetCompressor /SOLID lzma
; Sharp pages at every scale, not a bitmap stretched by the system.
ManifestDPIAware true

!define APP_ID "ru.complexcalc.calculator"
!define APP_NAME "Калькулятор комплексных чисел"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define SETTINGS_KEY "Software\${APP_ID}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "complexcalc"
; The uninstaller finds the mode and the folder that the installation used.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallDir"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

Name "${APP_NAME}"
OutFile "${OUTPUT}"
BrandingText "${APP_NAME} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=0 "FileDescription" "${APP_NAME}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; Every text that names the program is the installer's own: the stock Russian sentences put
; the name where Russian declines it, and "Калькулятор комплексных чисел" does not decline.
Caption "$(SetupCaption)"
UninstallCaption "$(UninstallCaption)"
; Cancel on a page asks first: a click meant for Back or Next must not end the installation.
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "$(AbortWarning)"
!define MUI_UNABORTWARNING
!define MUI_UNABORTWARNING_TEXT "$(UnabortWarning)"
!define MUI_PAGE_HEADER_SUBTEXT "$(LicenseSubtitle)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "$(InstallModeText)"
!define MUI_PAGE_HEADER_SUBTEXT "$(InstallModeSubtitle)"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_HEADER_SUBTEXT "$(DirectorySubtitle)"
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(DirectoryText)"
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_HEADER_SUBTEXT "$(InstallingSubtitle)"
!insertmacro MUI_PAGE_INSTFILES
; The last page offers to start the program; a silent installation starts nothing.
!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(FinishRun)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartAsUser
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_HEADER_TEXT "$(UninstallCaption)"
!define MUI_PAGE_HEADER_SUBTEXT "$(ConfirmSubtitle)"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(ConfirmText)"
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_SUBTEXT "$(UninstallingSubtitle)"
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"

!define QUOTED "«${APP_NAME}»"
LangString SetupCaption ${LANG_RUSSIAN} "Установка программы ${QUOTED}"
LangString SetupCaption ${LANG_ENGLISH} "${APP_NAME} Setup"
LangString UninstallCaption ${LANG_RUSSIAN} "Удаление программы ${QUOTED}"
LangString UninstallCaption ${LANG_ENGLISH} "${APP_NAME} Uninstall"
LangString LicenseSubtitle ${LANG_RUSSIAN} "Перед установкой программы ${QUOTED} прочтите лицензионное соглашение."
LangString LicenseSubtitle ${LANG_ENGLISH} "Please review the license terms before installing ${APP_NAME}."
LangString InstallModeSubtitle ${LANG_RUSSIAN} "Выберите, для кого установить программу ${QUOTED}."
LangString InstallModeSubtitle ${LANG_ENGLISH} "Choose the users for whom to install ${APP_NAME}."
LangString InstallModeText ${LANG_RUSSIAN} "Программу ${QUOTED} можно установить только для себя или для всех пользователей этого компьютера. $(^ClickNext)"
LangString InstallModeText ${LANG_ENGLISH} "${APP_NAME} can be installed for yourself only or for all users of this computer. $(^ClickNext)"
LangString DirectorySubtitle ${LANG_RUSSIAN} "Выберите папку для установки программы ${QUOTED}."
LangString DirectorySubtitle ${LANG_ENGLISH} "Choose the folder in which to install ${APP_NAME}."
LangString DirectoryText ${LANG_RUSSIAN} "Программа ${QUOTED} будет установлена в эту папку. Чтобы выбрать другую, нажмите кнопку $\"Обзор$\". $_CLICK"
LangString DirectoryText ${LANG_ENGLISH} "Setup will install ${APP_NAME} in the following folder. To choose another one, click Browse. $_CLICK"
LangString InstallingSubtitle ${LANG_RUSSIAN} "Подождите, идёт копирование файлов программы ${QUOTED}..."
LangString InstallingSubtitle ${LANG_ENGLISH} "Please wait while ${APP_NAME} is being installed."
LangString FinishTitle ${LANG_RUSSIAN} "Программа ${QUOTED} установлена"
LangString FinishTitle ${LANG_ENGLISH} "${APP_NAME} is installed"
LangString FinishText ${LANG_RUSSIAN} "Установка программы ${QUOTED} завершена.$\r$\n$\r$\nНажмите кнопку $\"Готово$\", чтобы закрыть мастер установки."
LangString FinishText ${LANG_ENGLISH} "${APP_NAME} has been installed on your computer.$\r$\n$\r$\nClick Finish to close Setup."
LangString FinishRun ${LANG_RUSSIAN} "&Запустить калькулятор"
LangString FinishRun ${LANG_ENGLISH} "&Start the calculator"
LangString ConfirmSubtitle ${LANG_RUSSIAN} "Программа будет удалена с этого компьютера."
LangString ConfirmSubtitle ${LANG_ENGLISH} "Remove ${APP_NAME} from your computer."
LangString ConfirmText ${LANG_RUSSIAN} "Программа ${QUOTED} будет удалена из этой папки. $_CLICK"
LangString ConfirmText ${LANG_ENGLISH} "${APP_NAME} will be uninstalled from the following folder. $_CLICK"
LangString UninstallingSubtitle ${LANG_RUSSIAN} "Подождите, идёт удаление файлов программы ${QUOTED}..."
LangString UninstallingSubtitle ${LANG_ENGLISH} "Please wait while ${APP_NAME} is being uninstalled."
LangString AbortWarning ${LANG_RUSSIAN} "Вы действительно хотите отменить установку программы ${QUOTED}?"
LangString AbortWarning ${LANG_ENGLISH} "Are you sure you want to cancel the installation of ${APP_NAME}?"
LangString UnabortWarning ${LANG_RUSSIAN} "Вы действительно хотите отменить удаление программы ${QUOTED}?"
LangString UnabortWarning ${LANG_ENGLISH} "Are you sure you want to cancel the removal of ${APP_NAME}?"
LangString Running ${LANG_RUSSIAN} "Программа ${QUOTED} запущена, и её файлы нельзя заменить.$\r$\n$\r$\nЗакройте все её окна и повторите попытку или нажмите кнопку $\"Отмена$\", чтобы выйти из программы установки."
LangString Running ${LANG_ENGLISH} "${APP_NAME} is running, and its files cannot be replaced.$\r$\n$\r$\nClose all its windows and click Retry, or click Cancel to quit Setup."
LangString un.Running ${LANG_RUSSIAN} "Программа ${QUOTED} запущена, и её файлы нельзя удалить.$\r$\n$\r$\nЗакройте все её окна и повторите попытку или нажмите кнопку $\"Отмена$\", чтобы отменить удаление."
LangString un.Running ${LANG_ENGLISH} "${APP_NAME} is running, and its files cannot be removed.$\r$\n$\r$\nClose all its windows and click Retry, or click Cancel to quit Uninstall."

; A running calculator holds complexcalc.exe, which then can be neither replaced nor removed:
; every copy in the user's session is found by its window class, kWindowClass of
; win32/ControlIds.h. On the pages the user is asked to close it (the text names no Retry
; button: Windows and Wine label it differently); a silent run ends with exit code 2 and
; changes nothing.
!macro CLOSE_RUNNING_FUNCTION PREFIX
Function ${PREFIX}CloseRunning
  retry:
  FindWindow $0 "ComplexCalcWindow"
  ${If} $0 <> 0
    ${If} ${Silent}
      SetErrorLevel 2
      Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(${PREFIX}Running)" IDRETRY retry
    SetErrorLevel 1
    Quit
  ${EndIf}
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_FUNCTION ""
!insertmacro CLOSE_RUNNING_FUNCTION "un."

; Started by the shell, as the signed-in user: a child of this installer would inherit its
; rights, elevated when it installs for all users.
Function StartAsUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\complexcalc.exe"'
FunctionEnd

Function .onInit
  Call CloseRunning
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  Call un.CloseRunning
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Install"
  ; Asked again: the program may have been started while the pages were shown.
  Call CloseRunning
  SetOutPath "$INSTDIR"
  ; The program first: where something the lookup cannot see still holds it and it is skipped
  ; (Ignore, or a silent run), nothing else is written and the earlier installation stays whole.
  ClearErrors
  File "/oname=complexcalc.exe" "${PROGRAM}"
  ${If} ${Errors}
    SetErrorLevel 2
    Abort
  ${EndIf}
  File "/oname=LICENSE.txt" "${LICENSE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\complexcalc.exe"

  WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallDir" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\complexcalc.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  ; In KiB, what "Apps and features" shows as the size.
  SectionGetSize 0 $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Call un.CloseRunning
  ; The program first: one that cannot be removed keeps the uninstaller and its registration.
  ClearErrors
  Delete "$INSTDIR\complexcalc.exe"
  ${If} ${Errors}
    SetErrorLevel 2
    Abort
  ${EndIf}
  Delete "$SMPROGRAMS\${APP_NAME}.lnk"
  Delete "$INSTDIR\LICENSE.txt"
  ; Started as usual, this is a copy of the uninstaller in the temporary folder, and the
  ; uninstaller that started it may still be ending: its file cannot be removed until it has,
  ; and without it the folder stays behind.
  StrCpy $0 0
  ${Do}
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
      ${Break}
    ${EndIf}
    IntOp $0 $0 + 1
    ${If} $0 >= 50
      ${Break}
    ${EndIf}
    Sleep 100
  ${Loop}
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "${SETTINGS_KEY}"
SectionEnd
