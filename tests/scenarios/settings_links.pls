# Every outside link opens the address its setting holds (the built-in ones here).
profile fresh
boot MainMenu
frames 2
call UnlockStatic.applyPrivacyPolicy
expect url https://parkline.example.com/privacy-policy
call UnlockStatic.moreApps
expect url https://parkline.example.com/games
call MainMenu.OnRateUs
expect url https://parkline.example.com/get?id=com.parkline.drivingschool
call UnlockStatic.rateUsYes
expect url https://parkline.example.com/rate?id=com.parkline.drivingschool
call MainMenu.OnLink https://example.org/news
expect url https://example.org/news
load RACING_GAME_GARAGE_demo_02
frames 2
call PlayerProfileCustomizationScreen.VisitWeb
expect url https://parkline.example.com/terms
load Beginner
frames 2
call PauseSettings.VisitWeb
expect url https://parkline.example.com/privacy-policy
call PauseSettings.moreApps
expect url https://parkline.example.com/games
