<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Application is already running</source>
        <translation>El programa ya está abierto</translation>
    </message>
    <message>
        <source>VX Zavovidovu cannot start: it found no folder where it may keep the lock file that lets only one copy of it run. Free some disk space, or make your runtime, cache or configuration folder writable, and start it again.</source>
        <translation>VX Zavovidovu no puede iniciarse: no encuentra ninguna carpeta donde guardar el archivo de bloqueo que impide abrir más de una copia. Libere espacio en el disco o permita escribir en su carpeta de ejecución, de caché o de configuración, y vuelva a iniciarlo.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Adventurous, Egoistic, Self-Confident, Energetic</source>
        <translation>Aventurero, Egocéntrico, Seguro de sí mismo, Enérgico</translation>
    </message>
    <message>
        <source>Sorrel, Chestnut</source>
        <translation>Alazán claro, alazán</translation>
    </message>
    <message>
        <source>They have a small stature. They are usually active and fun horses. They are impatient about everything. They usually are very sensitive about how you deal with them and may not live for very long.</source>
        <translation>Los caballos Aries son más bien pequeños, por lo general activos y divertidos. Son impacientes para todo. Son muy sensibles al trato que reciben y puede que no vivan muchos años.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Dominating, Cautious, Harmonious, Rigid</source>
        <translation>Dominante, Prudente, Equilibrado, Rígido</translation>
    </message>
    <message>
        <source>Chestnut, Chocolate</source>
        <translation>Alazán, alazán tostado</translation>
    </message>
    <message>
        <source>They are usually small but well balanced. They are not highly energetic but can be very stubborn. They may also be short tempered sometimes. They need to be trained well in their childhood so that they perform to their capacity as adults. They may be cranky as they grow older.</source>
        <translation>Los caballos Tauro suelen ser pequeños pero bien equilibrados. No derrochan energía, pero pueden ser muy tercos y a veces tienen mal genio. Necesitan una buena doma desde potros para rendir al máximo de adultos. Con la edad pueden volverse gruñones.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Outgoing, Cheerful, Happy, Kind, Gentle</source>
        <translation>Sociable, Alegre, Feliz, Amable, Dócil</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>These horses will be tall, smart and energetic. They will be the kind of race horses you would like to have. But they may not be able to focus on one thing for long. They may suffer from respiratory infections.</source>
        <translation>Los caballos Géminis son altos, listos y enérgicos: el tipo de caballo de carreras que a todos nos gustaría tener. Pero les cuesta centrarse mucho tiempo en una sola cosa. Pueden sufrir infecciones respiratorias.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Sensitive, Intuitive, Moody, Cautious</source>
        <translation>Sensible, Intuitivo, Temperamental, Prudente</translation>
    </message>
    <message>
        <source>Light Brown</source>
        <translation>Castaño claro</translation>
    </message>
    <message>
        <source>These horses are easy to maintain. They are large and sturdy. They have glowing coats. They are very moody and good for field work. They may not have much speed. They may be colic.</source>
        <translation>Los caballos Cáncer son fáciles de cuidar, grandes y robustos, con un pelaje brillante. Son muy temperamentales y buenos para el trabajo de campo. No suelen ser muy rápidos. Pueden ser propensos a los cólicos.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Flamboyant, Cheerful, Arrogant, Warm-Hearted, Generous, Confident</source>
        <translation>Extravagante, Alegre, Arrogante, Cariñoso, Generoso, Seguro</translation>
    </message>
    <message>
        <source>They look and behave like kings. There is something regal about these horses from their tail, hair, coats to their mane. They do not like to be handled on their head. They hate water and bathing. They get upset over small changes. They make good show horses. They have a good memory and can be well trained. They may suffer from back and heart problems.</source>
        <translation>Los caballos Leo parecen reyes y se comportan como tales: de la cola a la crin, pasando por el pelaje, todo en ellos tiene algo majestuoso. No les gusta que les toquen la cabeza. Odian el agua y el baño, y cualquier pequeño cambio les altera. Son buenos caballos de exhibición, tienen buena memoria y se doman bien. Pueden sufrir problemas de espalda y de corazón.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Obsessive, Perfectionist, Clean, Placid. Nervous</source>
        <translation>Obsesivo, Perfeccionista, Limpio, Plácido, Nervioso</translation>
    </message>
    <message>
        <source>The horse of this sign may be the complaining types. They may be shy and fearful. They run good in short bursts and can be handled well by experienced riders. They may have stomach related problems.</source>
        <translation>Los caballos Virgo pueden ser algo quejicas, además de tímidos y miedosos. Rinden bien en arrancadas cortas y los jinetes con experiencia los manejan bien. Pueden tener problemas de estómago.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Harmonious, Peaceful, Elegant, Beautiful</source>
        <translation>Armonioso, Tranquilo, Elegante, Bello</translation>
    </message>
    <message>
        <source>They are loving and gentle horses. They are good with children and can be easily handled by beginners. They are gentle and will allow to be touched and pampered.</source>
        <translation>Los caballos Libra son cariñosos y dóciles. Se llevan bien con los niños y hasta un principiante los maneja con facilidad. Se dejan tocar y mimar encantados.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>Brave, Enduring, Intense, Pushy</source>
        <translation>Valiente, Resistente, Intenso, Avasallador</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscura</translation>
    </message>
    <message>
        <source>This horse is a stallion. They are usually shy. They are highly focused. They may be stubborn. They learn well when taught in childhood. They may suffer from stomach related problems.</source>
        <translation>El caballo Escorpio es todo un semental. Suele ser tímido, muy concentrado y a veces terco. Lo que aprende de potro lo aprende bien. Puede tener problemas de estómago.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Optimistic, Freedom, Loving, Adventurous, Happy</source>
        <translation>Optimista, Amante de la libertad, Aventurero, Feliz</translation>
    </message>
    <message>
        <source>These horses will be active and alert. They will not be easy to handle as they have a mind of their own. They will be energetic and love freedom. They have a short span of attention.</source>
        <translation>Los caballos Sagitario son activos y despiertos. No son fáciles de manejar, porque tienen ideas propias. Están llenos de energía y adoran la libertad. Se distraen con facilidad.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <source>Practical, Hard Working, Materialistic, Detached, Dependable</source>
        <translation>Práctico, Trabajador, Materialista, Distante, Fiable</translation>
    </message>
    <message>
        <source>Grey, Chestnut</source>
        <translation>Tordo, alazán</translation>
    </message>
    <message>
        <source>These horses will be silly and childish as kids but mature into dependable adults. They may face some knee problem. They will perform well and work hard to please their masters.</source>
        <translation>De potros, los caballos Capricornio son traviesos e infantiles, pero de adultos se vuelven muy fiables. Pueden tener algún problema de rodillas. Rinden bien y trabajan duro para complacer a sus dueños.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Telepathic, Individualistic, Freedom Loving, Stubborn</source>
        <translation>Telepático, Individualista, Amante de la libertad, Testarudo</translation>
    </message>
    <message>
        <source>These horses are very difficult to control since they have a mind of their own. They may have some problems with their ankles. They love to spend time in the outdoors. They have a curious mind and can endure hard work.</source>
        <translation>Los caballos Acuario tienen ideas propias y por eso cuesta mucho controlarlos. Pueden tener problemas en los menudillos. Les encanta estar al aire libre. Son curiosos y aguantan bien el trabajo duro.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
    <message>
        <source>Gentle, Intuitive, Loving</source>
        <translation>Dócil, Intuitivo, Cariñoso</translation>
    </message>
    <message>
        <source>This horse will be lost in his own world. They usually have expressive eyes. They may face foot problems and will not be good learners. They make good riding horses for children. They need to trust their rider completely before performing well for him.</source>
        <translation>El caballo Piscis vive en su propio mundo y suele tener una mirada muy expresiva. Puede tener problemas en los cascos y no aprende con facilidad. Es un buen caballo de monta para niños. Necesita confiar por completo en su jinete antes de dar lo mejor de sí.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Window system plugin to use (xcb, wayland, offscreen, ...).</source>
        <translation>Complemento del sistema de ventanas que se usará (xcb, wayland, offscreen, ...).</translation>
    </message>
    <message>
        <source>Folder of the window system plugins.</source>
        <translation>Carpeta de los complementos del sistema de ventanas.</translation>
    </message>
    <message>
        <source>Platform theme.</source>
        <translation>Tema de la plataforma.</translation>
    </message>
    <message>
        <source>Additional plugin to load; can be given more than once.</source>
        <translation>Complemento adicional que se cargará; puede indicarse más de una vez.</translation>
    </message>
    <message>
        <source>Widget style (fusion, windows, ...).</source>
        <translation>Estilo de los controles (fusion, windows, ...).</translation>
    </message>
    <message>
        <source>Style sheet file applied to every window.</source>
        <translation>Archivo de hoja de estilo aplicado a cada ventana.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Dispone las ventanas de derecha a izquierda.</translation>
    </message>
    <message>
        <source>Geometry of the first window, as in 640x480+10+10.</source>
        <translation>Geometría de la primera ventana, por ejemplo 640x480+10+10.</translation>
    </message>
    <message>
        <source>Default window icon.</source>
        <translation>Icono de ventana predeterminado.</translation>
    </message>
    <message>
        <source>Title of the first window.</source>
        <translation>Título de la primera ventana.</translation>
    </message>
    <message>
        <source>Restores the program from an earlier desktop session.</source>
        <translation>Restaura el programa de una sesión de escritorio anterior.</translation>
    </message>
    <message>
        <source>Reports the number of widgets left at the end.</source>
        <translation>Informa al final del número de controles que quedan.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Carga la biblioteca de pruebas de Qt.</translation>
    </message>
    <message>
        <source>Options for Qt&apos;s QML debugger.</source>
        <translation>Opciones del depurador QML de Qt.</translation>
    </message>
    <message>
        <source>X11: display to use instead of $DISPLAY.</source>
        <translation>X11: pantalla que se usará en lugar de $DISPLAY.</translation>
    </message>
    <message>
        <source>X11: instance name of the windows.</source>
        <translation>X11: nombre de instancia de las ventanas.</translation>
    </message>
    <message>
        <source>X11: visual to use.</source>
        <translation>X11: visual que se usará.</translation>
    </message>
    <message>
        <source>X11: never grab the mouse.</source>
        <translation>X11: no capturar nunca el ratón.</translation>
    </message>
    <message>
        <source>X11: grab the mouse even under a debugger.</source>
        <translation>X11: capturar el ratón incluso bajo un depurador.</translation>
    </message>
    <message>
        <source>X11: same as --qwindowgeometry.</source>
        <translation>X11: igual que --qwindowgeometry.</translation>
    </message>
    <message>
        <source>X11: same as --qwindowicon.</source>
        <translation>X11: igual que --qwindowicon.</translation>
    </message>
    <message>
        <source>X11: same as --qwindowtitle.</source>
        <translation>X11: igual que --qwindowtitle.</translation>
    </message>
    <message>
        <source>Tells a horse&apos;s Western sun sign from its birth date.</source>
        <translation>Indica el signo solar occidental de un caballo a partir de su fecha de nacimiento.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
</context>
<context>
    <name>FrmDisplay</name>
    <message>
        <source>My Horse&apos;s Sun Sign is %1. Color: %2</source>
        <translation>Signo de mi caballo: %1. Capa: %2</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
    <message>
        <source>Please Enter Your Horse&apos;s Name !</source>
        <translation>¡Escribe el nombre de tu caballo!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>¡Revisa el día y el mes!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>¡Elige un día o un mes válido!</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <translation>Escribe solo letras</translation>
    </message>
</context>
<context>
    <name>FrmNagScreen2</name>
    <message>
        <source>Rozizez Softwares, such as this can be created and maintained only with your support. The best way to support Ruridez is to visit Ruridez regularly and take part in the discussions and other activities on the board.</source>
        <translation>Los programas Rozizez como este solo existen gracias a tu apoyo. La mejor forma de ayudar a Ruridez es visitarlo a menudo y participar en las conversaciones del foro.</translation>
    </message>
    <message>
        <source>Visit Ruridez regularly. Support Ruridez by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Ruridez</source>
        <translation>Visita Ruridez a menudo y participa en las conversaciones. Sin tus visitas no podríamos mantener ni mejorar estos programas.</translation>
    </message>
    <message>
        <source>Ruridez is a FREE online discussion forum for all things rozizez. To help Ruridez develop and maintain this software visit Ruridez regularly.</source>
        <translation>Ruridez es un foro GRATUITO sobre todo lo relacionado con rozizez. Para ayudarnos a mantener este programa, visita Ruridez a menudo.</translation>
    </message>
    <message>
        <source>Ruridez needs your help. All you need to do is visit Ruridez regularly and take part in the various discussions and activites to help us maintain and develop more Rozizez Softwares.</source>
        <translation>Ruridez necesita tu ayuda. Basta con visitarlo a menudo y participar en las conversaciones: así nos ayudas a crear más programas Rozizez.</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Una dirección de correo no puede tener espacios</translation>
    </message>
    <message>
        <source>Your browser could not be opened with this recommendation. If your message is very long, please shorten it and try again.</source>
        <translation>No se pudo abrir su navegador con esta recomendación. Si su mensaje es muy largo, acórtelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The closing screen of VX Zavovidovu. Exit ends the program; the form below refers a friend.</source>
        <translation>La pantalla de cierre de VX Zavovidovu. Salir cierra el programa; el formulario de abajo lo recomienda a un amigo.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo de tu amigo</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Escribe dos direcciones de correo distintas</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Escribe una dirección de correo válida</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Escribe tu mensaje</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Escribe el nombre de tu amigo</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Puede que haya una nueva versión de este programa.<byte value="xd"/>¿Quieres buscar actualizaciones?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>VX Zavovidovu v1.0</source>
        <translation>VX Zavovidovu v1.0</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>VX Zavovidovu generates the sun sign of your horse based on his or her date of birth. This sign gives you information about the horse&apos;s temperament and personality based on sun signs.</source>
        <translation>VX Zavovidovu calcula el signo solar de tu caballo a partir de su fecha de nacimiento. El signo te cuenta cómo son su temperamento y su carácter.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Visita </translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Negocio desde casa: monta tu propio negocio en Internet y gana dinero en línea. Consigue este programa con tu propia marca para tu web.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Haz clic aquí para saber más</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>frmDisplay</name>
    <message>
        <source>VX Zavovidovu v1.0</source>
        <translation>VX Zavovidovu v1.0</translation>
    </message>
    <message>
        <source>The Most Popular Online Rozizez Discussion Forum. Click Here To Visit Ruridez Now.</source>
        <translation>El foro de rozizez más popular de Internet. Haz clic aquí para visitar Ruridez.</translation>
    </message>
    <message>
        <source>VX Zavovidovu Result</source>
        <translation>VX Zavovidovu – Resultado</translation>
    </message>
    <message>
        <source>My Horse&apos;s Sun Sign is</source>
        <translation>Signo de mi caballo:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Key Words</source>
        <translation>Rasgos</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Rasgos</translation>
    </message>
    <message>
        <source>More about the Sign</source>
        <translation>Más sobre el signo</translation>
    </message>
    <message>
        <source>More about the sign</source>
        <translation>Más sobre el signo</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Este programa con tu marca: más visitas fieles a tu web. El nombre y enlace de tu sitio aquí. Consulta «Ayuda». Haz clic aquí para saber más del co-branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Negocio desde casa: monta tu negocio en Internet y gana dinero en línea. Este programa con tu propia marca: haz clic aquí para saber más.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visita nuestra web</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Acerca del &amp;programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Ganar dinero en línea</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>VX Zavovidovu v1.0</source>
        <translation>VX Zavovidovu v1.0</translation>
    </message>
    <message>
        <source>The Most Popular Online Rozizez Discussion Forum. Click Here To Visit Ruridez Now.</source>
        <translation>El foro de rozizez más popular de Internet. Haz clic aquí para visitar Ruridez.</translation>
    </message>
    <message>
        <source>Is your horse a Leo or a Capricorn? Does he like to stroll or ride fast like the wind? Know more about the attributes of your horse based on sun signs.</source>
        <translation>¿Tu caballo es Leo o Capricornio? ¿Le gusta pasear o correr como el viento? Descubre su forma de ser según su signo solar.</translation>
    </message>
    <message>
        <source>Just input your horse&apos;s name and date of birth and generate your Zavovidovu reading !</source>
        <translation>¡Escribe el nombre y la fecha de nacimiento de tu caballo y obtén tu lectura Zavovidovu!</translation>
    </message>
    <message>
        <source>Input Required Details</source>
        <translation>Datos de tu caballo</translation>
    </message>
    <message>
        <source>Enter Your Horse&apos;s Name</source>
        <translation>Nombre de tu caballo</translation>
    </message>
    <message>
        <source>Horse&apos;s name</source>
        <translation>Nombre del caballo</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>Get My Horse&apos;s Sun Sign</source>
        <translation>Descubrir el signo de mi caballo</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Este programa con tu marca: más visitas fieles a tu web. El nombre y enlace de tu sitio aquí. Consulta «Ayuda». Haz clic aquí para saber más del co-branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Negocio desde casa: monta tu negocio en Internet y gana dinero en línea. Este programa con tu propia marca: haz clic aquí para saber más.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visita nuestra web</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Acerca del &amp;programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Ganar dinero en línea</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>VX Zavovidovu v1.0</source>
        <translation>VX Zavovidovu v1.0</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Click Here To Visit Ruridez Now</source>
        <translation>Haz clic aquí para visitar Ruridez</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recomendar a un amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Recomendar &amp;ahora</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Download Rozizez Softwares</source>
        <translation>Programas Rozizez</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Rozizez Softwares. From a single software, we have now grown to become the world’s largest resource of rozizez softwares. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.                                                             All the programs in the Rozizez Softwares suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family. </source>
        <translation>¿Te ha gustado este programa? Entonces te gustarán nuestros otros programas Rozizez. De un solo programa hemos pasado a ser la mayor colección de software rozizez del mundo: astrología, videncia, tarot, numerología o esoterismo, hay para todos los gustos.
Todos son sencillos, divertidos e instructivos. Pruébalos hoy y compártelos con tus amigos y tu familia.</translation>
    </message>
    <message>
        <source>Click Here To Visit Rozizez Softwares</source>
        <translation>Haz clic aquí: programas Rozizez</translation>
    </message>
</context>
</TS>
