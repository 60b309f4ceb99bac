# Unity builds (-DCMAKE_UNITY_BUILD=ON; CI's Release build takes one): a library's sources are
# compiled in batches, one unit each, so the Qt and standard headers are parsed once a batch.
# A file's own helpers (an anonymous namespace) then share the unit with the other files of its
# batch: the files below have a helper of the same name as a file they would be batched with,
# and compile alone. When a new or renamed file makes the Release build fail with a
# "redefinition" of such a helper, rename the helper or add the file here.
set(QBX_UNITY_ALONE
  app/LogFile.cpp
  app/QuelbrixDoc.cpp
  app/ui/DlgKana.cpp
  app/ui/DlgSelinifile.cpp
  app/ui/IniDialogs.cpp
  cluster/FreqListModel.cpp
  cluster/FreqListTable.cpp
  cluster/ui/DlgTelnetMain.cpp
  cluster/ui/DlgTelnetRBNset.cpp
  cluster/ui/DlgTelnetSet.cpp
  contest/ExchangeNormalizers.cpp
  contest/ExchangeSplitters.cpp
  contest/OfficialContestName.cpp
  digital/MmvariSettingsForm.cpp
  digital/ui/QtMmvariSettings.cpp
  digital/ui/QtMmvariWindow.cpp
  digital/ui/QtRttyControls.cpp
  digital/ui/QtRttySettingsDialogs.cpp
  digital/ui/QtRttyToolWindows.cpp
  digital/ui/QtRttyWindows.cpp
  dupe/ExchangeNormalize.cpp
  dupe/GridLocatorStore.cpp
  dupe/PartialMerge.cpp
  keying/MorseTable.cpp
  keying/ui/DlgCw.cpp
  keying/ui/DlgCwKey.cpp
  keying/ui/DlgRecordingSet.cpp
  keying/ui/DlgSoundPlay.cpp
  keying/ui/DlgWavFileSel.cpp
  keying/ui/DlgWinkeySet.cpp
  logio/AdifImport.cpp
  logio/CabrilloWriter.cpp
  logio/ELogWriter.cpp
  logio/HamlogV5.cpp
  logio/ZlogImporters.cpp
  logio/ui/AdifImportDialog.cpp
  logio/ui/DlgAccess.cpp
  logio/ui/DlgELogJARL.cpp
  logio/ui/DlgGabrillo.cpp
  logio/ui/DlgHamlog.cpp
  logio/ui/DlgHamlogBackup.cpp
  logio/ui/DlgHamlogTXTOpen.cpp
  logio/ui/TextLogDialogs.cpp
  logio/ui/WsjtxLogDialog.cpp
  net/WsjtxReceiver.cpp
  net/ui/DlgSubOPserver.cpp
  net/ui/DlgUDPoutSet.cpp
  platform/IniStore.cpp
  platform/ui/ModuleNet.cpp
  print/SummarySheet.cpp
  print/ui/DlgOathChange.cpp
  print/ui/DlgPrSel.cpp
  print/ui/DlgSummary.cpp
  rig/RigComponentRigctld.cpp
  rig/RigModeCommands.cpp
  rig/ui/DlgRigSmallDialogs.cpp
  rig/ui/DlgRigVoiceSet.cpp
  scoring/DomesticEntityChecks.cpp
  scoring/DomesticKeyChecks.cpp
  scoring/DomesticListChecks.cpp
  scoring/DomesticRegionChecks.cpp
  scoring/DxCommonRules.cpp
  scoring/OtherInternationalChecks.cpp
  scoring/ScoreDispatchTable.cpp
  scoring/evaluators/DomesticListRules.cpp
  scoring/evaluators/GridDistanceRules.cpp
  scoring/evaluators/OverseasKeyRules.cpp
  scoring/evaluators/OverseasListRules.cpp
  scoring/evaluators/RttyDigitalRules.cpp
  scoring/evaluators/WorldwideRules.cpp
  scoring/registrars/FixedSetRegistrars.cpp
  scoring/windows/DxccWindowModel.cpp
  scoring/windows/JccWindowModel.cpp
  scoring/windows/MultiWindowOpeners.cpp
  scoring/windows/PairListWindowModels.cpp
  scoring/windows/PrefWindowModel.cpp
  scoring/windows/UserTestWindowModel.cpp
  settings/appearance/FontFamilies.cpp
  settings/ui/DlgLocSet.cpp
  settings/ui/DlgSetEtc.cpp
  station/AntennaSwitchesDialog.cpp
  tools/ui/DlgQtcSend.cpp
  tools/ui/DlgSetQtcRtty.cpp
  view/ViewStartup.cpp
  view/ui/DlgInput.cpp
  view/ui/DlgRemSet.cpp)
list(TRANSFORM QBX_UNITY_ALONE PREPEND "${PROJECT_SOURCE_DIR}/src/")
set_source_files_properties(${QBX_UNITY_ALONE} DIRECTORY "${PROJECT_SOURCE_DIR}/src"
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
